/*
 * Resolves slash-separated names one level at a time with getChildByName; the quiet and the logged
 * lookup share one walk and differ in whether a miss is reported.
 */
#include "engine/layout/NodePath.h"

#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Walks the path; on a miss reports the name that was not found.
Node* walk(Node* root, std::string_view path, std::string_view* missing) {
    Node* node = root;
    size_t begin = 0;
    while (begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view name = path.substr(begin, end - begin);
        // For "a/b" begin goes 0, 2, 4, and 4 is past the length 3, which ends the loop.
        begin = end + 1;
        if (name.empty()) continue;
        Node* child = node ? node->getChildByName(std::string(name)) : nullptr;
        if (!child) {
            if (missing) *missing = name;
            return nullptr;
        }
        node = child;
    }
    return node;
}

}  // namespace

Node* findChildByPath(Node* root, std::string_view path) { return walk(root, path, nullptr); }

Node* findNodeByPathLogged(Node* root, std::string_view path) {
    std::string_view missing;
    Node* node = walk(root, path, &missing);
    // missing stays empty when root is null and the path holds no names; the path itself is logged
    // then.
    if (!node) logLine("!!! ERROR:getChildNode: " + std::string(missing.empty() ? path : missing));
    return node;
}

}  // namespace engine
