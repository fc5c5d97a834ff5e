#pragma once
// Something on screen that shows texts from Localization and redraws them
// when the language changes. It unregisters itself when destroyed, so a
// screen torn down mid-game is never called afterwards.
class Localization;

class ILocalized {
public:
    virtual void onLanguageChanged() = 0;

protected:
    ILocalized() = default;
    ILocalized(const ILocalized&) {}  // a copy registers on its own
    ILocalized& operator=(const ILocalized&) { return *this; }
    virtual ~ILocalized();
    // Stops listening to the Localization it registered with, if any.
    void stopListening();

private:
    friend class Localization;
    Localization* registeredWith_ = nullptr;
};
