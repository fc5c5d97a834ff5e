/*
 * Carries the game's host calls to static Java methods and the host's callbacks back. The
 * constructor looks up the host classes and publishes the game's queue and profile in a shared
 * link; the exported functions, which may run on other threads, reach the game only through that
 * link and under its mutex. Outgoing calls go through callVoid or callBool, which find the method,
 * call it and clear any Java exception. A missing machine, class or method turns a call into a
 * no-op or false.
 */
#include "game/bridge/jni/JniHost.h"

#include <atomic>
#include <mutex>

#include "engine/core/InputDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "game/bridge/OrvBridge.h"
#include "game/services/GameServices.h"

namespace {

std::atomic<JavaVM*> loadedVm{nullptr};

// What the host's threads may reach of the game whose JniHost is alive.
struct GameLink {
    // Guards the three pointers and stays held while an exported function uses them, so the
    // destructor cannot withdraw them halfway through a call.
    std::mutex mutex;
    engine::MainThreadQueue* queue = nullptr;
    const GameManager* profile = nullptr;
    const JniHost* owner = nullptr;
};
GameLink& gameLink() {
    static GameLink link;
    return link;
}

}  // namespace

JavaVM* JniHost::loadedVm() { return ::loadedVm.load(); }
void JniHost::setLoadedVm(JavaVM* vm) { ::loadedVm.store(vm); }

JniHost::JniHost(JavaVM* vm, std::string package) : vm_(vm), package_(std::move(package)) {
    // The test of vm_ must come first, as env() dereferences it. Without a machine the three
    // classes stay null, and method() then turns every call away.
    if (vm_ && env()) {
        appActivity_ = findClass("AppActivity");
        adsController_ = findClass("AdsController");
        cpController_ = findClass("CPController");
    }
    GameLink& link = gameLink();
    std::lock_guard lock(link.mutex);
    link.queue = &engine::MainThreadQueue::getInstance();
    link.profile = &GameServices::current().profile();
    link.owner = this;
}

JniHost::~JniHost() {
    {
        GameLink& link = gameLink();
        std::lock_guard lock(link.mutex);
        // If a newer host has taken over the link, destroying the older one must leave the newer
        // one's pointers alone.
        if (link.owner == this) {
            link.queue = nullptr;
            link.profile = nullptr;
            link.owner = nullptr;
        }
    }
    // Global references last until they are deleted, and deleting them needs an environment for
    // the current thread.
    if (JNIEnv* e = vm_ ? env() : nullptr)
        for (jclass c : {appActivity_, adsController_, cpController_})
            if (c) e->DeleteGlobalRef(c);
}

// A JNIEnv is valid only on its own thread, so it is asked for on each use and not stored.
JNIEnv* JniHost::env() {
    JNIEnv* e = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK) return e;
    // A game thread the host did not start: attach it once, as a daemon so
    // it never holds the virtual machine open.
    if (vm_->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) return e;
    engine::logOnce("jni attach", "host: cannot attach the game thread to the virtual machine");
    return nullptr;
}

// A failed lookup throws on the host side; the caller says what is missing.
bool JniHost::lookupFailed() {
    JNIEnv* e = env();
    if (!e || !e->ExceptionCheck()) return false;
    // Most JNI calls are not allowed while an exception is pending, so it is cleared before
    // anything else is tried.
    e->ExceptionClear();
    return true;
}

bool JniHost::cleared(const char* what) {
    if (!lookupFailed()) return false;
    engine::logOnce(std::string("jni ") + what, std::string("host: ") + what + " failed on the host side");
    return true;
}

jclass JniHost::findClass(const char* name) {
    JNIEnv* e = env();
    // Gives, for example, org/plimbo/host/AppActivity; FindClass wants slashes, not dots.
    const std::string path = package_ + name;
    jclass local = e->FindClass(path.c_str());
    // lookupFailed() stands first so that a pending exception is cleared even when the class is
    // null as well.
    if (lookupFailed() || !local) {
        engine::logLine("host: no class " + path + ", its features are off");
        return nullptr;
    }
    // A local reference does not outlast the native call it was made in, so the class kept in a
    // field has to be a global one.
    auto global = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
    return global;
}

jmethodID JniHost::method(jclass owner, const char* name, const char* signature) {
    JNIEnv* e = owner ? env() : nullptr;
    if (!e) return nullptr;
    jmethodID id = e->GetStaticMethodID(owner, name, signature);
    if (lookupFailed() || !id) {
        engine::logOnce(std::string("jni method ") + name,
                        std::string("host: no method ") + name + signature + ", that feature is off");
        return nullptr;
    }
    return id;
}

// The arguments are read as the signature says: "(FI)V" takes args[0].f and then args[1].i, so the
// members filled in must match its letters in type and order.
void JniHost::callVoid(jclass owner, const char* name, const char* signature, const jvalue* args) {
    jmethodID id = method(owner, name, signature);
    if (!id) return;
    env()->CallStaticVoidMethodA(owner, id, args);
    // The result is not needed, but the call is: it clears an exception the Java method may have
    // left.
    cleared(name);
}

bool JniHost::callBool(jclass owner, const char* name) {
    jmethodID id = method(owner, name, "()Z");
    if (!id) return false;
    const jboolean answer = env()->CallStaticBooleanMethod(owner, id);
    // cleared() runs before the answer is looked at, so an exception is always removed and counts
    // as false.
    return !cleared(name) && answer == JNI_TRUE;
}

void JniHost::sendLevelLog(int level, int kind) {
    jvalue args[2];
    args[0].i = level;
    args[1].i = kind;
    callVoid(appActivity_, "sendLevelLog", "(II)V", args);
}

bool JniHost::hasRewardVideoAds() { return callBool(adsController_, "hasRewardVideoAds"); }

void JniHost::showRewardVideoAds(int kind) {
    jvalue args[1];
    args[0].i = kind;
    callVoid(adsController_, "showRewardVideoAds", "(I)V", args);
}

void JniHost::delayShowInterstitial(float delaySeconds, int kind) {
    jvalue args[2];
    args[0].f = delaySeconds;
    args[1].i = kind;
    callVoid(adsController_, "delayShowInterstitial", "(FI)V", args);
}

void JniHost::rateApp() { callVoid(cpController_, "rateApp", "()V", nullptr); }

void JniHost::showPopWindow() { callVoid(cpController_, "showPopWindow", "()V", nullptr); }

// Called by the host, on any of its threads.

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JniHost::setLoadedVm(vm);
    return JNI_VERSION_1_6;
}

// The virtual machine finds this function by its name, which spells out package, class and method;
// renaming any of them on one side only breaks the link. A report arriving while no host is linked
// is dropped.
extern "C" JNIEXPORT void JNICALL Java_org_plimbo_host_AdsController_rewardedVideoOnRedward(JNIEnv*, jclass,
                                                                                            jint kind) {
    // Only handed over here: the game thread decides at its next frame
    // whether an offer is waiting for it.
    GameLink& link = gameLink();
    std::lock_guard lock(link.mutex);
    if (link.queue)
        engine::InputDispatcher::postHostReport(*link.queue, OrvBridge::kRewardReport, std::to_string(kind));
}

extern "C" JNIEXPORT jint JNICALL Java_org_plimbo_host_AdsController_getTopLevel(JNIEnv*, jclass) {
    GameLink& link = gameLink();
    std::lock_guard lock(link.mutex);
    // Without a linked game the answer is level 1.
    return link.profile ? link.profile->get_TopLevel() : 1;
}
