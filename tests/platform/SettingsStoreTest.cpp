#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using Blob = SettingsStore::Blob;
using Value = SettingsStore::Value;
using Source = SettingsStore::LoadSource;
using plimbo_test::readBytes;
using plimbo_test::TempDir;
using plimbo_test::writeBytes;

struct Entry {
    std::string key;
    Value value;
};

Blob levelStars() {
    Blob b(1350);
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i % 4);
    return b;
}

// One of every type and the edge values each must keep exactly.
const std::vector<Entry>& sampleEntries() {
    static const std::vector<Entry> entries = {
        {"Coin", int64_t{200}},
        {"LastLifeGotTime", int64_t{4102444800}},  // past 2038
        {"int64 min", std::numeric_limits<int64_t>::min()},
        {"bgMusicOn", false},
        {"rateok", true},
        {"negative zero", -0.f},
        {"nan payload", std::bit_cast<float>(0x7fc12345u)},
        {"denormal", std::bit_cast<float>(1u)},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"", std::string()},
        {"名前 ключ 🎲", std::string("a\0b\xff", 4)},
        {"LevelStars", levelStars()},
        {"time_rate", Blob{0x80, 0x00, 0x00, 0x7f}},
        {"empty blob", Blob{}},
    };
    return entries;
}

void put(SettingsStore& s, const Entry& e) {
    struct Setter {
        SettingsStore& s;
        const std::string& key;
        void operator()(int64_t v) { s.setInt64(key, v); }
        void operator()(bool v) { s.setBool(key, v); }
        void operator()(float v) { s.setFloat(key, v); }
        void operator()(const std::string& v) { s.setString(key, v); }
        void operator()(const Blob& v) { s.setData(key, v); }
    };
    std::visit(Setter{s, e.key}, e.value);
}

// Reads with a default unlike the value, so a silent default shows.
void expectHolds(const SettingsStore& s, const Entry& e) {
    SCOPED_TRACE("key \"" + e.key + "\"");
    EXPECT_TRUE(s.hasKey(e.key));
    struct Checker {
        const SettingsStore& s;
        const std::string& key;
        void operator()(int64_t v) { EXPECT_EQ(s.getInt64(key, v + 1), v); }
        void operator()(bool v) { EXPECT_EQ(s.getBool(key, !v), v); }
        void operator()(float v) {
            EXPECT_EQ(std::bit_cast<uint32_t>(s.getFloat(key, 1234.5f)), std::bit_cast<uint32_t>(v));
        }
        void operator()(const std::string& v) { EXPECT_EQ(s.getString(key, "default"), v); }
        void operator()(const Blob& v) { EXPECT_EQ(s.getData(key, Blob{9, 9}), v); }
    };
    std::visit(Checker{s, e.key}, e.value);
}

// Does a read of the given variant index give back its default?
bool readsDefault(const SettingsStore& s, const std::string& key, size_t type) {
    switch (type) {
        case 0: return s.getInt64(key, -77) == -77 && s.getInt(key, -77) == -77;
        case 1: return s.getBool(key, true) && !s.getBool(key, false);
        case 2: return s.getFloat(key, 2.5f) == 2.5f;
        case 3: return s.getString(key, "dflt") == "dflt";
        default: return s.getData(key, Blob{7}) == Blob{7};
    }
}

// A hand-made file in the documented layout, so tests can build payloads
// the writer never makes (huge sizes with a valid checksum).
class Bytes {
public:
    Bytes& u8(uint8_t v) {
        b_.push_back(v);
        return *this;
    }
    Bytes& u32(uint32_t v) { return little(v, 4); }
    Bytes& u64(uint64_t v) { return little(v, 8); }
    Bytes& str(const std::string& s) {
        u32(static_cast<uint32_t>(s.size()));
        b_.insert(b_.end(), s.begin(), s.end());
        return *this;
    }
    const std::vector<uint8_t>& get() const { return b_; }

    // Header in front of the payload, with its FNV-1a 64 checksum.
    static std::vector<uint8_t> file(const std::vector<uint8_t>& payload, uint32_t sizeField) {
        uint64_t h = 0xcbf29ce484222325ull;
        for (uint8_t c : payload) h = (h ^ c) * 0x100000001b3ull;
        Bytes f;
        f.u8('P').u8('L').u8('S').u8('T').u32(1).u32(sizeField).u64(h);
        std::vector<uint8_t> out = f.get();
        out.insert(out.end(), payload.begin(), payload.end());
        return out;
    }
    std::vector<uint8_t> file() const { return file(b_, static_cast<uint32_t>(b_.size())); }

private:
    Bytes& little(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) b_.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> b_;
};

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](std::string_view line) { log_ += std::string(line) + "\n"; });
    }
    void TearDown() override { engine::setLogSink(nullptr); }

    bool logged(const std::string& text) const { return log_.find(text) != std::string::npos; }

    // Two flushes: the main file holds Coin 2, ".bak" the previous Coin 1.
    void writeTwoGenerations() {
        SettingsStore s;
        s.open(path_);
        for (const Entry& e : sampleEntries()) put(s, e);
        s.setInt("Coin", 1);
        ASSERT_TRUE(s.flush());
        s.setInt("Coin", 2);
        ASSERT_TRUE(s.flush());
    }

    TempDir tmp_;
    const std::string path_ = tmp_.file("settings.dat");
    const std::string bak_ = path_ + ".bak";
    std::string log_;
};

// Every type keeps its value exactly, in memory and through a file: floats
// bit for bit (NaN payload, -0, denormals), blobs byte for byte, empty
// strings and keys, any UTF-8 in keys, 64-bit times past 2038.
TEST_F(SettingsStoreTest, TypedValuesRoundTripExactly) {
    SettingsStore s;
    ASSERT_EQ(s.open(path_), Source::Fresh);
    for (const Entry& e : sampleEntries()) put(s, e);
    for (const Entry& e : sampleEntries()) expectHolds(s, e);
    ASSERT_TRUE(s.flush());

    SettingsStore reopened;
    ASSERT_EQ(reopened.open(path_), Source::Main);
    for (const Entry& e : sampleEntries()) expectHolds(reopened, e);
    EXPECT_FALSE(reopened.hasKey("never set"));
    EXPECT_TRUE(log_.empty()) << log_;
}

// A read of an absent key or of a key holding another type answers the
// caller's default (a hand-edited or old store must not change the game).
TEST_F(SettingsStoreTest, AbsentOrOtherTypeGivesDefault) {
    const Value oneOfEach[] = {int64_t{1}, true, 1.f, std::string("s"), Blob{1}};
    SettingsStore s;
    for (const Value& stored : oneOfEach) {
        put(s, {"k", stored});
        for (size_t read = 0; read < std::variant_size_v<Value>; ++read) {
            if (read == stored.index()) continue;
            EXPECT_TRUE(readsDefault(s, "k", read)) << "stored type " << stored.index() << ", read type " << read;
        }
    }
    for (size_t read = 0; read < std::variant_size_v<Value>; ++read)
        EXPECT_TRUE(readsDefault(s, "absent", read)) << "read type " << read;
}

// Integers are kept in 64 bits; the int API saturates instead of wrapping a
// large stored number into a small or negative one.
TEST_F(SettingsStoreTest, IntReadSaturatesStored64BitValues) {
    struct Case {
        int64_t stored;
        int expected;
    };
    const Case cases[] = {
        {int64_t{1} << 40, INT_MAX},
        {std::numeric_limits<int64_t>::max(), INT_MAX},
        {std::numeric_limits<int64_t>::min(), INT_MIN},
        {int64_t{INT_MIN}, INT_MIN},
        {-5, -5},
    };
    SettingsStore s;
    for (const Case& c : cases) {
        s.setInt64("n", c.stored);
        EXPECT_EQ(s.getInt("n", 0), c.expected) << c.stored;
    }
    s.setInt("n", INT_MIN);
    EXPECT_EQ(s.getInt64("n"), int64_t{INT_MIN});
}

// Deleting and retyping keys survives a flush; unflushed changes do not
// survive a reopen (only what was flushed is promised).
TEST_F(SettingsStoreTest, DeletesRetypesAndUnflushedChanges) {
    SettingsStore s;
    s.open(path_);
    s.setInt("gone", 1);
    s.setInt("retyped", 1);
    s.setBool("kept", true);
    ASSERT_TRUE(s.flush());
    s.deleteKey("gone");
    s.deleteKey("not there");
    s.setString("retyped", "now text");
    ASSERT_TRUE(s.flush());
    s.setBool("kept", false);
    s.setInt("unflushed", 5);

    SettingsStore r;
    r.open(path_);
    EXPECT_FALSE(r.hasKey("gone"));
    EXPECT_EQ(r.getString("retyped"), "now text");
    EXPECT_EQ(r.getInt("retyped", -1), -1);
    EXPECT_TRUE(r.getBool("kept"));
    EXPECT_FALSE(r.hasKey("unflushed"));
}

// The in-memory store never touches a file, even after a file was open.
TEST_F(SettingsStoreTest, InMemoryStoreWritesNothing) {
    SettingsStore s;
    s.open(path_);
    s.openInMemory();
    EXPECT_TRUE(s.isInMemory());
    EXPECT_EQ(s.getLoadSource(), Source::InMemory);
    s.setInt("Coin", 5);
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(s.getInt("Coin"), 5);
    EXPECT_TRUE(fs::is_empty(tmp_.path()));
}

// A ".tmp" left by a crash in the middle of a flush is ignored on load and
// replaced by the next flush.
TEST_F(SettingsStoreTest, StaleTempFileFromCrashIsIgnored) {
    writeTwoGenerations();
    // Longer than any real flush, so leftovers past the new end would show.
    std::vector<uint8_t> stale(100000, 0xde);
    stale[0] = 'P';
    writeBytes(path_ + ".tmp", stale);
    SettingsStore s;
    ASSERT_EQ(s.open(path_), Source::Main);
    EXPECT_EQ(s.getInt("Coin"), 2);
    s.setInt("Coin", 3);
    ASSERT_TRUE(s.flush());
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
    SettingsStore r;
    r.open(path_);
    EXPECT_EQ(r.getInt("Coin"), 3);
}

// Each flush keeps the file it replaces as ".bak": the previous good values.
TEST_F(SettingsStoreTest, FlushKeepsPreviousFileAsBackup) {
    writeTwoGenerations();
    auto bak = SettingsStore::decode(readBytes(bak_));
    ASSERT_TRUE(bak.has_value());
    EXPECT_EQ(std::get<int64_t>(bak->at("Coin")), 1);
    auto main = SettingsStore::decode(readBytes(path_));
    ASSERT_TRUE(main.has_value());
    EXPECT_EQ(std::get<int64_t>(main->at("Coin")), 2);
}

// A torn or damaged main file is detected, the ".bak" values are used with
// a log line, the broken file stays untouched (and copied to ".corrupt")
// until the next flush, and that flush does not make the broken file the
// new ".bak".
TEST_F(SettingsStoreTest, BrokenMainFileFallsBackToBackup) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>&);
    };
    const Case cases[] = {
        {"truncated to half", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }},
        {"truncated inside the header", [](std::vector<uint8_t>& b) { b.resize(10); }},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"magic byte flipped", [](std::vector<uint8_t>& b) { b[0] ^= 0x20; }},
        {"version byte flipped", [](std::vector<uint8_t>& b) { b[4] ^= 0x01; }},
        {"size byte flipped", [](std::vector<uint8_t>& b) { b[8] ^= 0x01; }},
        {"checksum byte flipped", [](std::vector<uint8_t>& b) { b[12] ^= 0x80; }},
        {"payload byte flipped", [](std::vector<uint8_t>& b) { b[b.size() / 2] ^= 0x04; }},
        {"last byte flipped", [](std::vector<uint8_t>& b) { b.back() ^= 0x01; }},
        {"byte appended", [](std::vector<uint8_t>& b) { b.push_back(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(tmp_.path());
        fs::create_directories(tmp_.path());
        log_.clear();
        writeTwoGenerations();
        std::vector<uint8_t> broken = readBytes(path_);
        c.damage(broken);
        writeBytes(path_, broken);

        SettingsStore s;
        EXPECT_EQ(s.open(path_), Source::Backup);
        EXPECT_EQ(s.getInt("Coin"), 1);
        for (const Entry& e : sampleEntries())
            if (e.key != "Coin") expectHolds(s, e);
        EXPECT_TRUE(logged(path_ + " is broken")) << log_;
        EXPECT_TRUE(logged("using the last good copy " + bak_)) << log_;
        EXPECT_EQ(readBytes(path_), broken);
        EXPECT_EQ(readBytes(path_ + ".corrupt"), broken);

        s.setInt("Coin", 3);
        ASSERT_TRUE(s.flush());
        SettingsStore r;
        EXPECT_EQ(r.open(path_), Source::Main);
        EXPECT_EQ(r.getInt("Coin"), 3);
        auto bak = SettingsStore::decode(readBytes(bak_));
        ASSERT_TRUE(bak.has_value());
        EXPECT_EQ(std::get<int64_t>(bak->at("Coin")), 1);
        EXPECT_EQ(readBytes(path_ + ".corrupt"), broken);
    }
}

// A deleted main file with a good ".bak" still gives the player's values,
// and the next flush restores the main file even with nothing changed.
TEST_F(SettingsStoreTest, MissingMainFileUsesBackupAndFlushRestoresIt) {
    writeTwoGenerations();
    fs::remove(path_);
    SettingsStore s;
    EXPECT_EQ(s.open(path_), Source::Backup);
    EXPECT_EQ(s.getInt("Coin"), 1);
    EXPECT_TRUE(logged("main file missing")) << log_;
    ASSERT_TRUE(s.flush());
    SettingsStore r;
    EXPECT_EQ(r.open(path_), Source::Main);
    EXPECT_EQ(r.getInt("Coin"), 1);
}

// Both copies broken: start empty with a log line, keep both files as they
// are plus ".corrupt" copies, and do not pile up copies on every start.
TEST_F(SettingsStoreTest, BothFilesBrokenStartsEmptyAndKeepsFiles) {
    writeTwoGenerations();
    std::vector<uint8_t> main = readBytes(path_), bak = readBytes(bak_);
    main[30] ^= 1;
    bak.resize(bak.size() - 1);
    writeBytes(path_, main);
    writeBytes(bak_, bak);

    for (int start = 0; start < 2; ++start) {
        SettingsStore s;
        EXPECT_EQ(s.open(path_), Source::Empty);
        EXPECT_FALSE(s.hasKey("Coin"));
        EXPECT_EQ(s.getInt("Coin", 200), 200);
    }
    EXPECT_TRUE(logged("starting with empty settings")) << log_;
    EXPECT_EQ(readBytes(path_), main);
    EXPECT_EQ(readBytes(bak_), bak);
    EXPECT_EQ(readBytes(path_ + ".corrupt"), main);
    EXPECT_EQ(readBytes(bak_ + ".corrupt"), bak);
    EXPECT_FALSE(fs::exists(path_ + ".corrupt.1"));

    SettingsStore s;
    s.open(path_);
    s.setInt("Coin", 7);
    ASSERT_TRUE(s.flush());
    SettingsStore r;
    EXPECT_EQ(r.open(path_), Source::Main);
    EXPECT_EQ(r.getInt("Coin"), 7);
    EXPECT_EQ(readBytes(path_ + ".corrupt"), main);
}

// A later, different breakage gets its own copy instead of overwriting the
// first one (which may hold the only trace of a player's progress).
TEST_F(SettingsStoreTest, SecondBreakageKeepsBothCorruptCopies) {
    writeTwoGenerations();
    std::vector<uint8_t> first = readBytes(path_);
    first[25] ^= 1;
    writeBytes(path_, first);
    SettingsStore().open(path_);
    std::vector<uint8_t> second = first;
    second[26] ^= 1;
    writeBytes(path_, second);
    SettingsStore().open(path_);
    EXPECT_EQ(readBytes(path_ + ".corrupt"), first);
    EXPECT_EQ(readBytes(path_ + ".corrupt.1"), second);
}

// Every single-byte change anywhere in a file is rejected, never loaded as
// different values.
TEST_F(SettingsStoreTest, EverySingleByteChangeIsDetected) {
    SettingsStore::Entries entries;
    for (const Entry& e : sampleEntries()) entries.emplace(e.key, e.value);
    const std::vector<uint8_t> good = SettingsStore::encode(entries);
    ASSERT_TRUE(SettingsStore::decode(good).has_value());
    for (size_t i = 0; i < good.size(); ++i) {
        for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}, uint8_t{0xff}}) {
            std::vector<uint8_t> bad = good;
            bad[i] ^= flip;
            ASSERT_FALSE(SettingsStore::decode(bad).has_value()) << "byte " << i << " ^ " << int(flip);
        }
    }
}

// A file written by hand in the documented layout loads: files from older
// builds stay readable as long as the layout is kept.
TEST_F(SettingsStoreTest, ReadsDocumentedLayout) {
    Bytes p;
    p.u32(5);
    p.str("a").u8(1).u64(static_cast<uint64_t>(int64_t{-2}));
    p.str("b").u8(2).u8(1);
    p.str("c").u8(3).u32(0x3fc00000u);
    p.str("d").u8(4).str("hi");
    p.str("e").u8(5).str(std::string("\x00\x01", 2));
    std::string error;
    auto entries = SettingsStore::decode(p.file(), &error);
    ASSERT_TRUE(entries.has_value()) << error;
    EXPECT_EQ(entries->at("a"), Value(int64_t{-2}));
    EXPECT_EQ(entries->at("b"), Value(true));
    EXPECT_EQ(entries->at("c"), Value(1.5f));
    EXPECT_EQ(entries->at("d"), Value(std::string("hi")));
    EXPECT_EQ(entries->at("e"), Value(Blob{0, 1}));
}

// Huge or impossible size fields behind a valid checksum are refused with a
// reason before anything is allocated for them; opening such files leaves
// an empty store, never a crash.
TEST_F(SettingsStoreTest, HugeSizeFieldsAndBadFieldsAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        const char* reason;
    };
    const Case cases[] = {
        {"entry count", Bytes().u32(0xffffffffu).file(), "entry count"},
        {"key size", Bytes().u32(1).u32(0xfffffff0u).u8(1).u8(1).u8(1).file(), "key size"},
        {"string size", Bytes().u32(1).str("k").u8(4).u32(0xffffffffu).u8(0).file(), "string size"},
        {"data size", Bytes().u32(1).str("k").u8(5).u32(0x80000000u).u8(0).file(), "data size"},
        {"payload size", Bytes::file(Bytes().u32(0).get(), 0xffffffffu), "header says"},
        {"value type", Bytes().u32(1).str("k").u8(9).u8(0).file(), "unknown value type"},
        {"bool byte", Bytes().u32(1).str("k").u8(2).u8(2).file(), "boolean byte"},
        {"repeated key", Bytes().u32(2).str("k").u8(2).u8(1).str("k").u8(2).u8(0).file(), "out of order"},
        {"bytes after entries", Bytes().u32(0).u8(0).file(), "after the last entry"},
        {"cut value", Bytes().u32(1).str("k").u8(1).u32(0).file(), "unexpected end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(SettingsStore::decode(c.file, &error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;

        writeBytes(path_, c.file);
        writeBytes(bak_, c.file);
        SettingsStore s;
        EXPECT_EQ(s.open(path_), Source::Empty);
    }
}

// A main file far larger than any profile is refused unread.
TEST_F(SettingsStoreTest, OversizedFileIsRefusedUnread) {
    writeTwoGenerations();
    fs::resize_file(path_, uintmax_t{65} << 20);  // sparse: costs no disk
    SettingsStore s;
    EXPECT_EQ(s.open(path_), Source::Backup);
    EXPECT_EQ(s.getInt("Coin"), 1);
    EXPECT_TRUE(logged("too large")) << log_;
}

}  // namespace

namespace {

// The shared store lives in the writable folder (bots and tests point it
// elsewhere with the override), not in the working directory.
TEST(SettingsStoreInstanceTest, SharedStoreUsesWritableFolder) {
    plimbo_test::TempDir tmp;
    engine::FileUtils::getInstance().setWritablePath(tmp.path().string());
    SettingsStore& s = SettingsStore::getInstance();
    EXPECT_EQ(s.getPath(), tmp.file("settings.dat"));
    s.setInt("Coin", 9);
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(fs::exists(tmp.file("settings.dat")));
    s.openInMemory();
    engine::FileUtils::getInstance().setWritablePath("");
}

}  // namespace

namespace {

// A folder where the settings file should be can be neither read nor
// replaced: it moves aside whole (nothing in it is lost), the last good
// copy loads, and the next flush writes a good file again.
TEST_F(SettingsStoreTest, FolderInPlaceOfTheFileMovesAside) {
    writeTwoGenerations();
    fs::remove(path_);
    fs::create_directories(path_ + "/kept");
    writeBytes(path_ + "/kept/note", {1, 2, 3});
    SettingsStore s;
    EXPECT_EQ(s.open(path_), Source::Backup);
    EXPECT_EQ(s.getInt("Coin"), 1);
    EXPECT_EQ(readBytes(path_ + ".corrupt/kept/note"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(logged("moved " + path_ + " (not a file) aside"));
    s.setInt("Coin", 3);
    ASSERT_TRUE(s.flush());
    SettingsStore reopened;
    EXPECT_EQ(reopened.open(path_), Source::Main);
    EXPECT_EQ(reopened.getInt("Coin"), 3);
}

}  // namespace
