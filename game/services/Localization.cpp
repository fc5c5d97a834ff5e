/*
 * Loads key=value text files into one table and keeps the chosen language as an index in the
 * settings store. A language change loads the new file over the table, stores the index and then
 * tells the registered listeners, which can read the new texts by then. Each listener and its
 * Localization point at each other, so whichever is destroyed first clears the other's link.
 */
#include "game/services/Localization.h"

#include "engine/core/Node.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/GameServices.h"
#include "game/services/ILocalized.h"

namespace {

// The position here is the number saved in the settings and the one getSupportedLanguage() maps,
// so reordering would switch the language of existing players.
constexpr const char* kTextFiles[Localization::kLanguageCount] = {"texts/English.txt", "texts/Chinese.txt"};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// An index outside the table becomes 0: with two languages, a stored 2 or -1 selects English.
int validIndex(int index) { return index >= 0 && index < Localization::kLanguageCount ? index : 0; }

}  // namespace

ILocalized::~ILocalized() { stopListening(); }

void ILocalized::stopListening() {
    if (registeredWith_) registeredWith_->unregisterLocalized(this);
}

Localization::Localization(engine::SettingsStore& settings) : settings_(&settings) {
    listeners_.reserve(8);
    readSettings();
    loadData(languageIndex_);
}

Localization::~Localization() {
    // Listeners may outlive this object; without this, their destructors would call
    // unregisterLocalized() on a dead one.
    for (ILocalized* l : listeners_) l->registeredWith_ = nullptr;
}

Localization& Localization::getInstance() { return GameServices::current().texts(); }

void Localization::set_Store(engine::SettingsStore& settings) {
    settings_ = &settings;
    const int shown = languageIndex_;
    readSettings();
    // Only the index is compared, so a store with the same language causes neither a reload nor a
    // call to the listeners.
    if (languageIndex_ == shown) return;
    loadData(languageIndex_);
    onLanguageChanged();
}

void Localization::readSettings() { languageIndex_ = validIndex(settings_->getInt(kLanguageKey, 0)); }

void Localization::saveSettings() {
    settings_->setInt(kLanguageKey, languageIndex_);
    settings_->flush();
}

const char* Localization::getTextFile(int index) { return kTextFiles[validIndex(index)]; }

bool Localization::loadData(int index) {
    const char* file = getTextFile(index);
    std::optional<std::string> text = engine::FileUtils::getInstance().getStringFromFile(file);
    if (!text) {
        engine::logOnce(std::string("texts ") + file, std::string("missing texts: ") + file);
        // The table is untouched here, so the texts loaded earlier stay in use.
        return false;
    }
    parseTextData(*text);
    return true;
}

void Localization::parseTextData(std::string_view text) {
    // An editor's byte-order mark would otherwise become part of the first key.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // After a last line without a newline, end is npos and the view is emptied, which ends the
        // loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.substr(0, 2) == "//") continue;
        // The first equals sign splits the line: "a = b=c" gives key "a" and value "b=c". Blanks
        // before the key or after the value are kept.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        std::string_view key = line.substr(0, equals);
        std::string_view value = line.substr(equals + 1);
        while (!key.empty() && isBlank(key.back())) key.remove_suffix(1);
        while (!value.empty() && isBlank(value.front())) value.remove_prefix(1);
        // The last of repeated keys wins, and keys that a newly loaded file lacks keep their
        // earlier text.
        entries_.insert_or_assign(std::string(key), std::string(value));
    }
}

// An unknown key is added with an empty text, so getKeys() lists it from then on.
const std::string& Localization::getString(const std::string& key) { return entries_.try_emplace(key).first->second; }

std::vector<std::string> Localization::getKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [key, value] : entries_) keys.push_back(key);
    return keys;
}

void Localization::applyTexts(engine::Node* root) {
    if (!root) return;
    if (auto* widget = dynamic_cast<engine::Widget*>(root); widget && !widget->getTextKey().empty()) {
        const std::string& text = getString(widget->getTextKey());
        if (auto* button = dynamic_cast<engine::Button*>(widget))
            button->setTitleText(text);
        else if (auto* label = dynamic_cast<engine::Text*>(widget))
            label->setString(text);
    }
    for (const engine::Ptr<engine::Node>& child : root->getChildren()) applyTexts(child.get());
}

engine::LanguageType Localization::getSupportedLanguage(int index) {
    return validIndex(index) == 1 ? engine::LanguageType::Chinese : engine::LanguageType::English;
}

bool Localization::changeLanguage(engine::LanguageType language) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (getSupportedLanguage(i) == language) return changeLanguage(i);
    return false;
}

bool Localization::changeLanguage(int index) {
    // Choosing the language already shown also answers false, with nothing saved and nobody told.
    if (index < 0 || index >= kLanguageCount || index == languageIndex_) return false;
    loadData(index);
    // Set before saving, since saveSettings() writes this member.
    languageIndex_ = index;
    saveSettings();
    onLanguageChanged();
    return true;
}

void Localization::onLanguageChanged() {
    // A listener may drop itself or another one while being told: walk a
    // copy and skip whoever left meanwhile.
    const std::vector<ILocalized*> told = listeners_;
    for (ILocalized* l : told)
        if (l->registeredWith_ == this) l->onLanguageChanged();
}

void Localization::registerLocalized(ILocalized* listener) {
    if (!listener || listener->registeredWith_ == this) return;
    // A listener has a single back link, so it must leave its old Localization before joining this
    // one.
    if (listener->registeredWith_) listener->registeredWith_->unregisterLocalized(listener);
    listener->registeredWith_ = this;
    listeners_.push_back(listener);
}

void Localization::unregisterLocalized(ILocalized* listener) {
    if (!listener || listener->registeredWith_ != this) return;
    std::erase(listeners_, listener);
    listener->registeredWith_ = nullptr;
}
