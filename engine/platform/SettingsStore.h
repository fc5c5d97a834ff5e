#pragma once
// The player's key-value settings (coins, levels, sound switches). Values
// live in memory; only flush() writes them, so a crash loses exactly what
// was not flushed yet. Game thread only.
//
// On disk it is one file ("settings.dat" in the writable folder). A flush
// writes "settings.dat.tmp", syncs it, keeps the previous good file as
// "settings.dat.bak" (hard link) and renames the new file over the old one,
// so one good copy exists at every moment. A main file that fails its
// checks is copied to "settings.dat.corrupt" (a folder in its place is
// moved there) for recovery by hand and the
// ".bak" copy is loaded instead; broken files are never replaced before
// the next successful flush.
//
// File layout, all numbers little-endian:
//   header   "PLST", u32 version (1), u32 payload size, u64 FNV-1a 64 of payload
//   payload  u32 entry count, then per entry in key order:
//            u32 key size, key bytes (any UTF-8), u8 type, value
//   values   1 int: i64 | 2 bool: u8 0/1 | 3 float: u32 bits |
//            4 string, 5 data: u32 size, bytes
// The file size must be exactly header + payload size.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SettingsStore {
public:
    using Blob = std::vector<uint8_t>;
    using Value = std::variant<int64_t, bool, float, std::string, Blob>;
    using Entries = std::map<std::string, Value, std::less<>>;

    // Where the values came from at the last open.
    enum class LoadSource {
        InMemory,  // no file at all (headless runs, tests)
        Fresh,     // no file yet: first start
        Main,      // the main file
        Backup,    // the main file was missing or broken; the ".bak" copy
        Empty,     // both files broken: started empty, files kept
    };

    // This thread's store: opens FileUtils' writable path + "settings.dat" on
    // first use. Headless runs call openInMemory() on it at start-up.
    static SettingsStore& getInstance();

    // An independent store, in memory until open() is called.
    SettingsStore();

    // Drops the current values (unflushed changes are lost) and loads the
    // file at path, falling back to its ".bak" copy.
    LoadSource open(std::string path);
    // Drops the current values; no file is read or written.
    void openInMemory();

    // Reads answer the default when the key is absent or holds another type.
    // Integers are stored in 64 bits; getInt saturates to the int range.
    int getInt(std::string_view key, int defaultValue = 0) const;
    int64_t getInt64(std::string_view key, int64_t defaultValue = 0) const;
    bool getBool(std::string_view key, bool defaultValue = false) const;
    float getFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string getString(std::string_view key, const std::string& defaultValue = {}) const;
    Blob getData(std::string_view key, const Blob& defaultValue = {}) const;

    void setInt(std::string_view key, int value);
    void setInt64(std::string_view key, int64_t value);
    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    void setData(std::string_view key, Blob value);
    void setData(std::string_view key, const void* bytes, size_t size);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);

    // Writes the values atomically; false (with a log line) when the file
    // cannot be written, and the values stay pending for the next flush.
    // Always true in memory.
    bool flush();

    bool isInMemory() const { return path_.empty(); }
    const std::string& getPath() const { return path_; }
    LoadSource getLoadSource() const { return loadSource_; }

    // The file format on its own (tools, tests, fuzzing). decode explains a
    // rejection in *error.
    static std::vector<uint8_t> encode(const Entries& entries);
    static std::optional<Entries> decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

private:
    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    bool writeFile();

    Entries entries_;
    std::string path_;
    LoadSource loadSource_ = LoadSource::InMemory;
    bool dirty_ = false;
    // Only a main file known to be good may become the ".bak" copy.
    bool mainFileGood_ = false;
};

}  // namespace engine
