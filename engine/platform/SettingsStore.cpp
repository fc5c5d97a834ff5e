/*
 * Keeps typed key/value settings in memory and saves them as one checksummed binary file with a
 * backup beside it. open() tries the main file, then ".bak", and sets broken files aside; the
 * getters and setters work only on the loaded entries, and nothing reaches the disk until flush().
 * A flush encodes everything into ".tmp", turns the current main file into ".bak" and renames
 * ".tmp" into place. mainFileGood_ ties loading to saving: only a main file known to be good may
 * replace the backup.
 */
#include "engine/platform/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'P', 'L', 'S', 'T'};
constexpr uint32_t kVersion = 1;
// Magic, version, payload size and checksum: 20 bytes before the payload starts.
constexpr size_t kHeaderBytes = 4 + 4 + 4 + 8;
// Far beyond any real profile; a larger file is refused unread so a broken
// size cannot make us allocate gigabytes.
constexpr uintmax_t kMaxFileBytes = uintmax_t{64} << 20;
// Key size, type and the smallest value (a bool).
constexpr size_t kMinEntryBytes = 4 + 1 + 1;

// These numbers are written into the file, so changing or reusing one makes existing files
// unreadable or misread.
enum TypeTag : uint8_t { kInt = 1, kBool = 2, kFloat = 3, kString = 4, kData = 5 };

// FNV-1a over the payload. encode() and decode() must compute it the same way, or each saved file
// is rejected as a checksum mismatch.
uint64_t fnv1a64(const uint8_t* data, size_t size) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// Appends to a buffer owned by the caller, which must outlive the writer.
class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
    void u8(uint8_t v) { out_.push_back(v); }
    void u32(uint32_t v) { little(v, 4); }
    void u64(uint64_t v) { little(v, 8); }
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        out_.insert(out_.end(), b, b + n);
    }
    void sized(const void* p, size_t n) {
        u32(static_cast<uint32_t>(n));
        bytes(p, n);
    }

private:
    // Lowest byte first, whatever the machine's own order: 0x0102 as four bytes becomes 02 01 00
    // 00. Reader::little() is the mirror image.
    void little(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t>& out_;
};

// Every read checks the bytes left first; the first failure sticks.
class Reader {
public:
    Reader(const uint8_t* p, size_t n) : p_(p), left_(n) {}
    bool ok() const { return error_.empty(); }
    size_t left() const { return left_; }
    const std::string& error() const { return error_; }
    void fail(std::string why) {
        if (ok()) error_ = std::move(why);
    }

    uint8_t u8() { return static_cast<uint8_t>(little(1)); }
    uint32_t u32() { return static_cast<uint32_t>(little(4)); }
    uint64_t u64() { return little(8); }
    // A size field followed by that many bytes.
    template <class Buffer>
    Buffer sized(const char* what) {
        uint32_t n = u32();
        if (!ok()) return {};
        // Checked before the buffer is built, so a damaged size field can neither read past the
        // data nor cause a huge allocation.
        if (n > left_) {
            fail(std::string(what) + " size " + std::to_string(n) + " runs past the end");
            return {};
        }
        Buffer b(p_, p_ + n);
        advance(n);
        return b;
    }

private:
    // Answers 0 once anything has failed, so callers may read several fields in a row and check
    // ok() afterwards, before using them.
    uint64_t little(int n) {
        if (!ok()) return 0;
        if (left_ < static_cast<size_t>(n)) {
            fail("unexpected end of data");
            return 0;
        }
        uint64_t v = 0;
        // Each byte is widened first; shifting a plain int by 32 bits or more would be undefined.
        for (int i = 0; i < n; ++i) v |= uint64_t{p_[i]} << (8 * i);
        advance(static_cast<size_t>(n));
        return v;
    }
    void advance(size_t n) {
        p_ += n;
        left_ -= n;
    }

    const uint8_t* p_;
    size_t left_;
    std::string error_;
};

// Writes the type tag, then the value. A type added to Value needs an overload here and a case in
// readValue().
void writeValue(Writer& w, const SettingsStore::Value& value) {
    struct Visitor {
        Writer& w;
        void operator()(int64_t v) {
            w.u8(kInt);
            w.u64(static_cast<uint64_t>(v));
        }
        void operator()(bool v) {
            w.u8(kBool);
            w.u8(v ? 1 : 0);
        }
        void operator()(float v) {
            w.u8(kFloat);
            // The bit pattern is stored, not a decimal text, so the float comes back exactly.
            w.u32(std::bit_cast<uint32_t>(v));
        }
        void operator()(const std::string& v) {
            w.u8(kString);
            w.sized(v.data(), v.size());
        }
        void operator()(const SettingsStore::Blob& v) {
            w.u8(kData);
            w.sized(v.data(), v.size());
        }
    };
    std::visit(Visitor{w}, value);
}

// Gives nullopt for an unreadable or unknown tag. When the value itself is damaged the optional
// may still hold a filler, so the caller has to ask r.ok() before using it.
std::optional<SettingsStore::Value> readValue(Reader& r) {
    uint8_t tag = r.u8();
    if (!r.ok()) return std::nullopt;
    // One named result (not a temporary per case): g++ 12 misreports the
    // temporaries' destructors as freeing a non-heap object.
    std::optional<SettingsStore::Value> value;
    switch (tag) {
        case kInt: value.emplace(static_cast<int64_t>(r.u64())); break;
        case kBool: {
            uint8_t b = r.u8();
            if (b > 1) r.fail("boolean byte " + std::to_string(b));
            value.emplace(b == 1);
            break;
        }
        case kFloat: value.emplace(std::bit_cast<float>(r.u32())); break;
        case kString: value.emplace(std::in_place_type<std::string>, r.sized<std::string>("string")); break;
        case kData: value.emplace(std::in_place_type<SettingsStore::Blob>, r.sized<SettingsStore::Blob>("data")); break;
        default: r.fail("unknown value type " + std::to_string(tag)); break;
    }
    return value;
}

std::string errnoText() { return std::strerror(errno); }

// fsync works on a read-only descriptor too, which is what lets syncDir() use this for folders.
// Syncing a folder makes the renames inside it last through a power loss.
bool syncPath(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool syncDir(const std::string& dir) { return syncPath(dir, O_RDONLY | O_DIRECTORY); }

// Writes and syncs a whole file; the error text on failure.
std::optional<std::string> writeSynced(const std::string& path, const std::vector<uint8_t>& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create " + path + ": " + errnoText();
    size_t done = 0;
    // write() may take only part of the bytes or be interrupted by a signal, so the loop carries
    // on from `done`.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The text is built before close(), which could overwrite errno.
            std::string why = "cannot write " + path + ": " + errnoText();
            ::close(fd);
            return why;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        std::string why = "cannot sync " + path + ": " + errnoText();
        ::close(fd);
        return why;
    }
    if (::close(fd) != 0) return "cannot close " + path + ": " + errnoText();
    return std::nullopt;
}

// Missing is the normal first start and is not logged as damage; Broken makes open() report the
// file and keep a copy.
struct FileLoad {
    enum State { Missing, Good, Broken } state = Missing;
    SettingsStore::Entries entries;
    std::string error;
};

FileLoad loadFile(const std::string& path) {
    FileLoad result;
    std::error_code ec;
    if (!fs::exists(path, ec)) return result;
    // Set ahead of the checks, so each early return below reports Broken; only a successful decode
    // changes it to Good.
    result.state = FileLoad::Broken;
    uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        result.error = "cannot read it: " + ec.message();
        return result;
    }
    if (size > kMaxFileBytes) {
        result.error = "file of " + std::to_string(size) + " bytes is too large";
        return result;
    }
    // A file that cannot be opened counts as broken, never as "missing".
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = "cannot open it: " + errnoText();
        return result;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A read error or early end leaves fewer bytes than the header promises, and decode() then
        // rejects them.
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    if (auto entries = SettingsStore::decode(bytes, &result.error)) {
        result.state = FileLoad::Good;
        result.entries = std::move(*entries);
    }
    return result;
}

bool sameContent(const fs::path& a, const fs::path& b) {
    std::error_code ecA, ecB;
    // The same file under two names, as when an oversized file was kept by a hard link, needs no
    // reading.
    if (fs::equivalent(a, b, ecA)) return true;
    if (fs::file_size(a, ecA) != fs::file_size(b, ecB) || ecA || ecB) return false;
    std::ifstream inA(a, std::ios::binary), inB(b, std::ios::binary);
    std::vector<char> bufA(65536), bufB(65536);
    while (inA && inB) {
        inA.read(bufA.data(), static_cast<std::streamsize>(bufA.size()));
        inB.read(bufB.data(), static_cast<std::streamsize>(bufB.size()));
        // The last block is usually short, so only the bytes actually read are compared.
        if (inA.gcount() != inB.gcount() || !std::equal(bufA.begin(), bufA.begin() + inA.gcount(), bufB.begin()))
            return false;
    }
    // After a read error the files count as different, which leads to one more copy rather than a
    // lost one.
    return !inA.bad() && !inB.bad();
}

// Keeps a broken file's bytes under "<path>.corrupt" (or ".corrupt.N" when an
// older, different copy is there) so a player's data can be recovered by
// hand. A real copy, not a link: someone editing the main file in place
// must not change the copy too.
void keepCorruptCopy(const std::string& path) {
    constexpr int kMaxCopies = 10;
    std::error_code ec;
    // Not a file (a folder where the file should be): it can be neither
    // copied nor replaced by a flush, so it moves aside whole.
    if (const fs::file_status status = fs::status(path, ec); !ec && !fs::is_regular_file(status)) {
        // Tries ".corrupt", then ".corrupt.1" up to ".corrupt.9", and takes the first free name;
        // nothing is overwritten here. symlink_status makes a dangling link count as taken.
        for (int i = 0; i < kMaxCopies; ++i) {
            const std::string aside = path + ".corrupt" + (i == 0 ? std::string() : "." + std::to_string(i));
            if (fs::exists(fs::symlink_status(aside, ec))) continue;
            fs::rename(path, aside, ec);
            if (ec) break;
            logLine("SettingsStore: moved " + path + " (not a file) aside as " + aside);
            return;
        }
        logLine("SettingsStore: cannot move " + path + " aside; nothing can be saved until it is removed");
        return;
    }
    for (int i = 0; i < kMaxCopies; ++i) {
        std::string copy = path + ".corrupt" + (i == 0 ? std::string() : "." + std::to_string(i));
        if (fs::exists(copy, ec)) {
            // Opening the same broken file again and again, with no flush between, does not use up
            // more names.
            if (sameContent(path, copy)) return;
            // When all ten names hold other contents, only the last, ".corrupt.9", is replaced;
            // the nine before it stay.
            if (i + 1 < kMaxCopies) continue;
            fs::remove(copy, ec);
        }
        // Nothing of a player's is in a file too large to load; a link will do.
        uintmax_t size = fs::file_size(path, ec);
        bool kept = !ec && size > kMaxFileBytes ? ::link(path.c_str(), copy.c_str()) == 0
                                                : fs::copy_file(path, copy, ec) && !ec;
        if (kept)
            logLine("SettingsStore: kept the broken file as " + copy);
        else
            logLine("SettingsStore: cannot keep a copy of " + path + " as " + copy);
        return;
    }
}

// A bare file name has no parent, and creating or opening "" would fail, so it becomes ".".
std::string folderOf(const std::string& path) {
    std::string dir = fs::path(path).parent_path().string();
    return dir.empty() ? std::string(".") : dir;
}

}  // namespace

// The file is opened on a thread's first call, with the writable path of that moment.
// FileUtils::setWritablePath() must therefore come earlier on the same thread to have an effect
// here.
SettingsStore& SettingsStore::getInstance() {
    thread_local SettingsStore instance = [] {
        SettingsStore s;
        s.open(FileUtils::getInstance().getWritablePath() + "settings.dat");
        return s;
    }();
    return instance;
}

SettingsStore::SettingsStore() = default;

// Drops whatever was in memory, including changes not flushed yet.
SettingsStore::LoadSource SettingsStore::open(std::string path) {
    entries_.clear();
    dirty_ = false;
    // Stays false unless the main file itself loads. flush() then writes even without changes, and
    // writeFile() leaves the backup alone.
    mainFileGood_ = false;
    path_ = std::move(path);
    if (path_.empty()) {
        loadSource_ = LoadSource::InMemory;
        return loadSource_;
    }

    FileLoad main = loadFile(path_);
    if (main.state == FileLoad::Good) {
        entries_ = std::move(main.entries);
        mainFileGood_ = true;
        loadSource_ = LoadSource::Main;
        return loadSource_;
    }
    if (main.state == FileLoad::Broken) {
        logLine("SettingsStore: " + path_ + " is broken (" + main.error + ")");
        // The bytes are copied aside now because the next flush replaces the main file.
        keepCorruptCopy(path_);
    }

    const std::string bakPath = path_ + ".bak";
    FileLoad bak = loadFile(bakPath);
    if (bak.state == FileLoad::Good) {
        // mainFileGood_ is still false here, so the next flush restores the main file and does not
        // put the broken one over this good backup.
        entries_ = std::move(bak.entries);
        loadSource_ = LoadSource::Backup;
        logLine("SettingsStore: " +
                std::string(main.state == FileLoad::Missing ? "main file missing" : "main file broken") +
                "; using the last good copy " + bakPath);
        return loadSource_;
    }
    if (bak.state == FileLoad::Broken) {
        logLine("SettingsStore: " + bakPath + " is broken (" + bak.error + ")");
        keepCorruptCopy(bakPath);
    }
    if (main.state == FileLoad::Missing && bak.state == FileLoad::Missing) {
        loadSource_ = LoadSource::Fresh;
    } else {
        loadSource_ = LoadSource::Empty;
        logLine("SettingsStore: no good copy of " + path_ +
                " left; starting with empty settings (the broken files stay until the next flush)");
    }
    return loadSource_;
}

void SettingsStore::openInMemory() { open(std::string()); }

// Gives nullptr for a missing key and also for a value of another type. Nothing is converted: a
// key saved with setInt() read through getFloat() yields the default.
template <class T>
const T* SettingsStore::find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

int SettingsStore::getInt(std::string_view key, int defaultValue) const {
    const int64_t* v = find<int64_t>(key);
    if (!v) return defaultValue;
    // Integers are stored with 64 bits, so one too large for int is pinned to the limit instead of
    // wrapping: with a 32-bit int, 5000000000 reads as 2147483647.
    return static_cast<int>(std::clamp<int64_t>(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t SettingsStore::getInt64(std::string_view key, int64_t defaultValue) const {
    const int64_t* v = find<int64_t>(key);
    return v ? *v : defaultValue;
}

bool SettingsStore::getBool(std::string_view key, bool defaultValue) const {
    const bool* v = find<bool>(key);
    return v ? *v : defaultValue;
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) const {
    const float* v = find<float>(key);
    return v ? *v : defaultValue;
}

std::string SettingsStore::getString(std::string_view key, const std::string& defaultValue) const {
    const std::string* v = find<std::string>(key);
    return v ? *v : defaultValue;
}

SettingsStore::Blob SettingsStore::getData(std::string_view key, const Blob& defaultValue) const {
    const Blob* v = find<Blob>(key);
    return v ? *v : defaultValue;
}

// The new value may have another type than the old one. The store becomes dirty even if the value
// is the same as before.
void SettingsStore::set(std::string_view key, Value value) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        entries_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    dirty_ = true;
}

// Widened so that getInt() and getInt64() find the same stored type.
void SettingsStore::setInt(std::string_view key, int value) { set(key, int64_t{value}); }
void SettingsStore::setInt64(std::string_view key, int64_t value) { set(key, value); }
void SettingsStore::setBool(std::string_view key, bool value) { set(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string value) { set(key, std::move(value)); }
void SettingsStore::setData(std::string_view key, Blob value) { set(key, std::move(value)); }

void SettingsStore::setData(std::string_view key, const void* bytes, size_t size) {
    const auto* b = static_cast<const uint8_t*>(bytes);
    set(key, Blob(b, b + size));
}

bool SettingsStore::hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void SettingsStore::deleteKey(std::string_view key) {
    auto it = entries_.find(key);
    // Deleting an absent key leaves the store unchanged, so it causes no write.
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
}

bool SettingsStore::flush() {
    if (isInMemory()) return true;
    // Being clean is not enough: after loading from the backup, or with no file yet, the main file
    // still has to be written.
    if (!dirty_ && mainFileGood_) return true;
    // On failure dirty_ stays as it was, so a later flush tries again.
    if (!writeFile()) return false;
    dirty_ = false;
    mainFileGood_ = true;
    return true;
}

// The order matters: the new file is complete and synced under ".tmp" before the main or backup
// name is touched. A failure up to that point leaves both as they were.
bool SettingsStore::writeFile() {
    std::vector<uint8_t> bytes = encode(entries_);
    // loadFile() refuses files above this limit, so writing one would replace readable settings
    // with unreadable ones.
    if (bytes.size() > kMaxFileBytes) {
        logLine("SettingsStore: not flushing " + path_ + ": " + std::to_string(bytes.size()) +
                " bytes would be refused on load");
        return false;
    }
    const std::string dir = folderOf(path_);
    std::error_code ec;
    // The result is not checked here; if the folder is missing, creating the ".tmp" file fails and
    // reports it.
    fs::create_directories(dir, ec);

    // A stale ".tmp" from a crash is simply truncated here.
    const std::string tmpPath = path_ + ".tmp";
    if (auto error = writeSynced(tmpPath, bytes)) {
        logLine("SettingsStore: flush failed: " + *error);
        ::unlink(tmpPath.c_str());
        return false;
    }

    if (mainFileGood_) {
        // Link first, then rename over the old ".bak": a good main file
        // exists at every moment, and ".bak" is never a half-written file.
        const std::string bakPath = path_ + ".bak";
        // link() cannot overwrite, so any leftover name is removed first. The link goes to a
        // temporary name because rename() can then replace ".bak" in one step.
        const std::string bakTmp = bakPath + ".tmp";
        ::unlink(bakTmp.c_str());
        bool kept = ::link(path_.c_str(), bakTmp.c_str()) == 0;
        // Some file systems have no hard links. A copy is new data, so it must be synced before it
        // may replace the old backup.
        if (!kept) {
            fs::copy_file(path_, bakTmp, fs::copy_options::overwrite_existing, ec);
            kept = !ec && syncPath(bakTmp, O_RDONLY);
        }
        // The backup's rename is synced before the main file is replaced. If no backup can be
        // kept, that is logged and the flush goes on.
        if (kept && ::rename(bakTmp.c_str(), bakPath.c_str()) == 0) {
            syncDir(dir);
        } else {
            logLine("SettingsStore: could not keep " + bakPath + ": " + errnoText());
            ::unlink(bakTmp.c_str());
        }
    }

    // Replaces the main file in one step: a reader sees the old file or the new one, never a mix.
    // The old contents live on under ".bak" when that step worked.
    if (::rename(tmpPath.c_str(), path_.c_str()) != 0) {
        logLine("SettingsStore: flush failed: cannot rename " + tmpPath + ": " + errnoText());
        ::unlink(tmpPath.c_str());
        return false;
    }
    // The new file is already in place, so a failed folder sync is logged but the flush still
    // succeeds.
    if (!syncDir(dir)) logLine("SettingsStore: cannot sync folder " + dir + ": " + errnoText());
    return true;
}

// The payload is built first because the header needs its size and checksum. With one bool under
// the key "snd" the payload is 4 (count) + 4 + 3 (key) + 1 (tag) + 1 (value) = 13 bytes, and the
// file 33.
std::vector<uint8_t> SettingsStore::encode(const Entries& entries) {
    std::vector<uint8_t> payload;
    Writer p(payload);
    p.u32(static_cast<uint32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        p.sized(key.data(), key.size());
        writeValue(p, value);
    }

    std::vector<uint8_t> file;
    file.reserve(kHeaderBytes + payload.size());
    Writer f(file);
    f.bytes(kMagic, sizeof kMagic);
    f.u32(kVersion);
    f.u32(static_cast<uint32_t>(payload.size()));
    f.u64(fnv1a64(payload.data(), payload.size()));
    f.bytes(payload.data(), payload.size());
    return file;
}

// Accepts a file completely or not at all; no partial entries are returned. `error` may be null
// and is written only on rejection.
std::optional<SettingsStore::Entries> SettingsStore::decode(const std::vector<uint8_t>& bytes, std::string* error) {
    auto reject = [&](std::string why) -> std::optional<Entries> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (bytes.size() < kHeaderBytes) return reject("file of " + std::to_string(bytes.size()) + " bytes is too short");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return reject("bad magic");

    // The length check above guarantees these 16 bytes, so the three reads cannot fail and need no
    // ok() check.
    Reader header(bytes.data() + 4, kHeaderBytes - 4);
    uint32_t version = header.u32();
    uint32_t payloadSize = header.u32();
    uint64_t checksum = header.u64();
    if (version != kVersion) return reject("unsupported version " + std::to_string(version));
    // Must match exactly, which catches both a cut-off file and extra bytes at the end.
    if (payloadSize != bytes.size() - kHeaderBytes)
        return reject("header says " + std::to_string(payloadSize) + " payload bytes, file has " +
                      std::to_string(bytes.size() - kHeaderBytes));
    const uint8_t* payload = bytes.data() + kHeaderBytes;
    if (fnv1a64(payload, payloadSize) != checksum) return reject("checksum mismatch");

    Reader r(payload, payloadSize);
    uint32_t count = r.u32();
    // An entry takes at least 6 bytes, so 20 bytes left can hold 3 entries at most and a count of
    // 4 is refused. Dividing avoids the overflow that multiplying the count could bring.
    if (r.ok() && count > r.left() / kMinEntryBytes)
        return reject("entry count " + std::to_string(count) + " is too large");
    Entries entries;
    for (uint32_t i = 0; i < count && r.ok(); ++i) {
        std::string key = r.sized<std::string>("key");
        std::optional<Value> value = readValue(r);
        // Must come before *value below: a failed read can leave the optional empty.
        if (!r.ok()) break;
        // Written in key order; anything else (a repeated key) is not ours.
        if (!entries.empty() && !(entries.rbegin()->first < key)) return reject("keys out of order");
        // The keys are known to be ascending, so the end is always the right hint and each
        // insertion is cheap.
        entries.emplace_hint(entries.end(), std::move(key), std::move(*value));
    }
    if (!r.ok()) return reject(r.error());
    if (r.left() != 0) return reject(std::to_string(r.left()) + " bytes after the last entry");
    return entries;
}

}  // namespace engine
