/*
 * Turns layout JSON files into node trees with timelines. Each file is read once per thread into a
 * template, and load hands out a clone of the template's root plus a copy of its timeline, so
 * instances can change without touching the cache. Building is recursive: buildNode makes a node
 * through the factory, applies the shared properties and descends into children, and a "Layout"
 * node pulls in another file's template by the same route. Bad values are collected and logged
 * while the rest of the layout still loads; a file without a usable root gives an empty result.
 */
#include "engine/layout/LayoutLoader.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/layout/LayoutJson.h"
#include "engine/layout/LayoutNode.h"
#include "engine/layout/LayoutNodeFactory.h"
#include "engine/particles/ParticleLayoutKind.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiLayoutKinds.h"

namespace engine {

namespace {

// Both pointers are null after a failed read, so check root before using the timeline.
struct LayoutTemplate {
    Ptr<Node> root;  // null: the file is missing or broken
    Ptr<Timeline> timeline;
};

using Errors = std::vector<std::string>;

std::unordered_map<std::string, LayoutTemplate>& templates() {
    // Per thread: templates hold nodes, whose counts are not shared between threads.
    thread_local std::unordered_map<std::string, LayoutTemplate> cache;
    return cache;
}

// Files being read right now, to refuse a layout that nests itself.
std::vector<std::string>& openFiles() {
    thread_local std::vector<std::string> stack;
    return stack;
}

// Declared early because the calls form a loop: templateFor, readLayout, buildNode, buildNested
// and back to templateFor.
const LayoutTemplate& templateFor(const std::string& name);

// Reads `key` with `read` and hands it to `set`; a present but unreadable
// value is an error, an absent one leaves the kind's default.
template <class Read, class Set>
void field(const rapidjson::Value& v, const char* key, Read read, Set set, const std::string& where, Errors& errors) {
    if (!LayoutJson::has(v, key)) return;
    if (auto value = read(v, key))
        set(*value);
    else
        errors.push_back(where + ": bad \"" + key + "\"");
}

// Runs after the node's kind has been created, so values written in the entry override what the
// kind or a nested file set. `where` is the node's path, used in messages.
void applyCommonProperties(Node& n, const rapidjson::Value& v, const std::string& where, Errors& errors) {
    auto apply = [&](const char* key, auto read, auto set) { field(v, key, read, set, where, errors); };
    apply("name", LayoutJson::string, [&](std::string s) { n.setName(std::move(s)); });
    apply("tag", LayoutJson::integer, [&](int t) { n.setTag(t); });
    apply("position", LayoutJson::vec2, [&](Vec2 p) { n.setPosition(p); });
    apply("anchor", LayoutJson::vec2, [&](Vec2 a) { n.setAnchorPoint(a); });
    apply("size", LayoutJson::size, [&](Size s) { n.setContentSize(s); });
    apply("scale", LayoutJson::scale, [&](Vec2 s) { n.setScale(s.x, s.y); });
    apply("rotation", LayoutJson::number, [&](float r) { n.setRotation(r); });
    apply("visible", LayoutJson::boolean, [&](bool on) { n.setVisible(on); });
    // Rounded and then clamped to fit eight bits: 127.6 becomes 128 and 300 becomes 255.
    apply("opacity", LayoutJson::number,
          [&](float o) { n.setOpacity(static_cast<uint8_t>(std::clamp(std::lround(o), 0L, 255L))); });
    apply("color", LayoutJson::color, [&](Color3 c) { n.setColor(c); });
    apply("cascadeOpacity", LayoutJson::boolean, [&](bool on) { n.setCascadeOpacityEnabled(on); });
    apply("cascadeColor", LayoutJson::boolean, [&](bool on) { n.setCascadeColorEnabled(on); });
    apply("userText", LayoutJson::string, [&](std::string s) { n.setUserText(std::move(s)); });
    apply("z", LayoutJson::integer, [&](int z) { n.setLocalZOrder(z); });
}

// Returns a node in every case; without a usable file it is an empty LayoutNode, so the entry's
// properties and own children still have somewhere to go.
Ptr<Node> buildNested(const rapidjson::Value& v, const std::string& where, Errors& errors) {
    Ptr<LayoutNode> node = LayoutNode::create();
    const std::optional<std::string> file = LayoutJson::string(v, "file");
    if (!file || file->empty()) {
        errors.push_back(where + ": a \"Layout\" node needs a \"file\"");
        return node;
    }
    node->setFileName(*file);
    const LayoutTemplate& inner = templateFor(*file);
    if (!inner.root) return node;  // the inner file reported itself
    // The template is shared by later users of the file, so its children are cloned instead of
    // moved. The inner root itself is not added: this node stands in for it.
    for (const Ptr<Node>& child : inner.root->getChildren()) node->addChild(child->clone(), child->getLocalZOrder());
    // Takes over the inner root's size and anchor first; a "size" or "anchor" in the outer entry
    // replaces them later in applyCommonProperties.
    node->setContentSize(inner.root->getContentSize());
    node->setAnchorPoint(inner.root->getAnchorPoint());
    // A copy gives this use its own speed, so two nodes nesting one file can run at different
    // rates.
    Ptr<Timeline> timeline = inner.timeline->copy();
    field(
        v, "speed", LayoutJson::number, [&](float s) { timeline->setTimeSpeed(s); }, where, errors);
    // "loop" and "autoPlay" default to true. Unlike "speed", a value of the wrong type here falls
    // back to that default without a message.
    node->setTimeline(timeline, LayoutJson::boolean(v, "loop").value_or(true),
                      LayoutJson::boolean(v, "autoPlay").value_or(true));
    return node;
}

// Returns null only for a value that is not an object; other problems are added to `errors` and
// still produce a node.
Ptr<Node> buildNode(const rapidjson::Value& v, const std::string& where, Errors& errors) {
    if (!v.IsObject()) {
        errors.push_back(where + ": a node must be an object");
        return nullptr;
    }
    const std::string kind = LayoutJson::string(v, "kind").value_or("Node");
    Ptr<Node> node;
    if (kind == "Layout") {
        node = buildNested(v, where, errors);
    } else {
        const LayoutNodeFactory& factory = LayoutNodeFactory::getInstance();
        node = factory.create(kind, v);
        // An unknown kind is reported, while a known kind that returned nothing is replaced
        // without a message here. Either way a plain node keeps the subtree in place.
        if (!node) {
            if (!factory.hasKind(kind)) errors.push_back(where + ": unknown kind \"" + kind + "\", plain node used");
            node = Node::create();
        }
    }
    applyCommonProperties(*node, v, where, errors);
    if (!v.HasMember("children")) return node;
    // The factory may name a different node to hold the children of a kind, so they are added to
    // `parent` while `node` is still what gets returned.
    Node* parent = kind == "Layout" ? node.get() : LayoutNodeFactory::getInstance().childParent(kind, *node);
    const rapidjson::Value& children = v["children"];
    if (!children.IsArray()) {
        errors.push_back(where + ": \"children\" must be a list");
        return node;
    }
    for (rapidjson::SizeType i = 0; i < children.Size(); ++i) {
        // Builds a readable path for messages: the unnamed third child of "panel" under "root" is
        // "root/panel/#2".
        const std::string childWhere =
            where + "/" + LayoutJson::string(children[i], "name").value_or("#" + std::to_string(i));
        // The child is finished before it is added, so the z order passed along already includes
        // its "z" value. A rejected child is skipped and its siblings still load.
        if (Ptr<Node> child = buildNode(children[i], childWhere, errors))
            parent->addChild(child, child->getLocalZOrder());
    }
    return node;
}

// Returns an empty template when the file is missing, is not valid JSON or has no "root" object.
// Errors inside the tree or timeline do not reject it.
LayoutTemplate readLayout(const std::string& name) {
    const std::optional<std::string> text = FileUtils::getInstance().getStringFromFile(name);
    if (!text) {
        logOnce("layout " + name, "missing layout: " + name);
        return {};
    }
    rapidjson::Document doc;
    doc.Parse(text->c_str(), text->size());
    if (doc.HasParseError()) {
        logOnce("layout " + name, "layout " + name + ": broken JSON at offset " + std::to_string(doc.GetErrorOffset()) +
                                      ": " + rapidjson::GetParseError_En(doc.GetParseError()));
        return {};
    }
    if (!doc.IsObject() || !doc.HasMember("root") || !doc["root"].IsObject()) {
        logOnce("layout " + name, "layout " + name + ": needs a \"root\" node object");
        return {};
    }
    Errors errors;
    LayoutTemplate t;
    t.root = buildNode(doc["root"], LayoutJson::string(doc["root"], "name").value_or("root"), errors);
    // A file without a "timeline" gets one over empty data, so code that copies a template's
    // timeline needs no separate case for it.
    t.timeline = Timeline::create(doc.HasMember("timeline") ? TimelineData::fromJson(doc["timeline"], errors)
                                                            : std::make_shared<const TimelineData>());
    for (const std::string& e : errors) logOnce("layout " + name + ": " + e, "layout " + name + ": " + e);
    return t;
}

// Failed reads are cached too, so a missing file is not looked for again until clearCache. The
// returned reference points into the cache and must not be used after that call.
const LayoutTemplate& templateFor(const std::string& name) {
    thread_local const LayoutTemplate kNone;
    auto& cache = templates();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::vector<std::string>& open = openFiles();
    // If a nests b and b nests a, loading a puts both on the stack, so the inner request for a
    // gets the empty template instead of recursing forever. The cache cannot catch this, as a is
    // stored only after its read ends.
    if (std::find(open.begin(), open.end(), name) != open.end()) {
        logOnce("layout nests itself " + name, "layout " + name + ": nests itself, inner copy left empty");
        return kNone;
    }
    // The name has to stay on the stack for the whole read, since nested files are requested from
    // inside readLayout.
    open.push_back(name);
    LayoutTemplate t = readLayout(name);
    open.pop_back();
    // Node-based map: references handed out earlier stay valid.
    return cache.emplace(name, std::move(t)).first->second;
}

// Walks the entire tree, so a nested layout inside another nested layout is started as well.
void startNestedTimelines(Node& node) {
    if (auto* nested = dynamic_cast<LayoutNode*>(&node)) nested->startOwnTimeline();
    for (const Ptr<Node>& child : node.getChildren()) startNestedTimelines(*child);
}

// Widget and particle kinds live in their own folders; registering them on
// first use means no caller can forget (a static self-registration would be
// dropped by the static-library link).
void registerStandardKinds() {
    // Per thread, like the factory the kinds go into.
    thread_local const bool once = [] {
        registerUiLayoutKinds();
        registerParticleLayoutKind();
        return true;
    }();
    (void)once;
}

}  // namespace

// The result's root is null when the layout could not be read, so callers must check it before
// use.
LayoutLoadResult LayoutLoader::load(const std::string& name) {
    registerStandardKinds();
    const LayoutTemplate& t = templateFor(name);
    if (!t.root) return {};
    LayoutLoadResult result{t.root->clone(), t.timeline->copy()};
    // The timeline takes the root's tag before it is run on that root.
    result.timeline->setTag(result.root->getTag());
    result.root->runAction(result.timeline);
    // Without a play-on-load setting the timeline is attached but not told to play here. An empty
    // animation name means playing from frame 0; otherwise the named animation is played.
    if (const auto& autoPlay = result.timeline->data().playOnLoad) {
        if (autoPlay->animation.empty())
            result.timeline->gotoFrameAndPlay(0, autoPlay->loop);
        else
            result.timeline->play(autoPlay->animation, autoPlay->loop);
    }
    // Works on the clone, so nodes kept in the template are not started.
    startNestedTimelines(*result.root);
    return result;
}

// True means the file was read and has a root object, even if some of its values were reported as
// bad. The check does a full read the first time, not just a file lookup.
bool LayoutLoader::exists(const std::string& name) { return templateFor(name).root != nullptr; }

// Forgets failed reads as well, so a file added since then can be found. Trees already returned by
// load are clones and stay usable.
void LayoutLoader::clearCache() { templates().clear(); }

}  // namespace engine
