#pragma once
// The texts that code writes into the interface at run time, in the
// player's language. One key-value file per language; the language index
// is kept in the settings store ("cur_lang_index"). Entries own their
// strings: loading another language replaces the values it defines and
// keeps the others, and never leaves an entry pointing into freed text.
// One per running game, reached through getInstance() (the services of
// the game on this thread).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Language.h"

namespace engine {
class Node;
class SettingsStore;
}  // namespace engine
class ILocalized;

class Localization {
public:
    static constexpr const char* kLanguageKey = "cur_lang_index";
    static constexpr int kLanguageCount = 2;

    explicit Localization(engine::SettingsStore& settings);
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    static Localization& getInstance();
    // Reads and writes another store from now on; its stored language
    // becomes current (listeners are told when that changes it).
    void set_Store(engine::SettingsStore& settings);

    // The stored language index (0 when absent or out of range), not loaded.
    void readSettings();
    void saveSettings();
    // Reads the language's text file and adds its entries; false (logged)
    // when the file is missing.
    bool loadData(int index);
    void parseTextData(std::string_view text);

    // The text of a key; a key no file defines is empty (and stays known
    // as empty).
    const std::string& getString(const std::string& key);
    // Every key known so far, in key order (for checking the text files).
    std::vector<std::string> getKeys() const;

    // Fills every widget below root that names a text ("textKey" in its
    // layout) with that text in the current language.
    void applyTexts(engine::Node* root);

    static engine::LanguageType getSupportedLanguage(int index);
    static const char* getTextFile(int index);
    engine::LanguageType getLanguage() const { return getSupportedLanguage(languageIndex_); }
    int getLanguageIndex() const { return languageIndex_; }

    bool changeLanguage(engine::LanguageType language);
    // Loads the other language, stores the choice and tells every listener
    // in registration order; false when nothing changed.
    bool changeLanguage(int index);
    void onLanguageChanged();

    void registerLocalized(ILocalized* listener);
    void unregisterLocalized(ILocalized* listener);

private:
    engine::SettingsStore* settings_;
    int languageIndex_ = 0;
    std::map<std::string, std::string, std::less<>> entries_;
    std::vector<ILocalized*> listeners_;
};
