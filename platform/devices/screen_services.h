#pragma once

#include <memory>
#include <vector>

namespace devices {

// The system's idle timer: while it is disabled the screen never dims or locks on its own.
class IdleTimer {
public:
    virtual ~IdleTimer() = default;
    virtual bool isDisabled() const = 0;
    virtual void setDisabled(bool disabled) = 0;
    // False when the system cannot keep the screen awake for the app; the flag is then kept but does nothing.
    virtual bool isSupported() const = 0;

    // The process's idle timer: the system's unless a test put its own in place.
    static std::shared_ptr<IdleTimer> shared();
    static void setShared(std::shared_ptr<IdleTimer> timer);
};

// The main screen's brightness, 0 (darkest) to 1.
class ScreenBrightness {
public:
    virtual ~ScreenBrightness() = default;
    virtual double brightness() const = 0;
    // Values outside 0…1 (and NaN) are brought into it.
    virtual void setBrightness(double brightness) = 0;
    virtual bool isSupported() const = 0;

    static std::shared_ptr<ScreenBrightness> shared();
    static void setShared(std::shared_ptr<ScreenBrightness> brightness);
};

// Keeps the screen awake through the desktop session's screen-saver inhibit (org.freedesktop.ScreenSaver on
// the session bus). Without a session bus, or a session that offers no inhibit, the flag is only remembered
// and the timer reports itself unsupported.
class SystemIdleTimer : public IdleTimer {
public:
    SystemIdleTimer();
    ~SystemIdleTimer() override;
    bool isDisabled() const override { return disabled_; }
    void setDisabled(bool disabled) override;
    bool isSupported() const override { return supported_; }

private:
    bool disabled_ = false;
    bool supported_ = false;
    // The session's handle of our inhibit (0: none) and whether one is wanted; shared with a call still on its way.
    struct Inhibit {
        unsigned cookie = 0;
        bool wanted = false;
    };
    std::shared_ptr<Inhibit> inhibit_ = std::make_shared<Inhibit>();
};

// A desktop's monitors are not the app's to dim: the value is remembered and reported as unsupported.
class SystemScreenBrightness : public ScreenBrightness {
public:
    double brightness() const override { return brightness_; }
    void setBrightness(double brightness) override;
    bool isSupported() const override { return false; }

private:
    double brightness_ = 1;
};

// For tests: every change of the flag recorded in order.
class FakeIdleTimer : public IdleTimer {
public:
    bool isDisabled() const override { return disabled_; }
    void setDisabled(bool disabled) override;
    bool isSupported() const override { return true; }
    const std::vector<bool>& changes() const { return changes_; }
    void clearChanges() { changes_.clear(); }

private:
    bool disabled_ = false;
    std::vector<bool> changes_;
};

// For tests: a brightness the test sets as the system would, and every value the app set, in order.
class FakeScreenBrightness : public ScreenBrightness {
public:
    explicit FakeScreenBrightness(double initial = 1) : brightness_(initial) {}
    double brightness() const override { return brightness_; }
    void setBrightness(double brightness) override;
    bool isSupported() const override { return true; }
    // The user moved the system's slider: no record.
    void setSystemBrightness(double brightness) { brightness_ = brightness; }
    const std::vector<double>& changes() const { return changes_; }

private:
    double brightness_;
    std::vector<double> changes_;
};

// Puts an idle timer and a brightness in place for a scope and restores the previous ones.
class ScopedScreenServices {
public:
    ScopedScreenServices(std::shared_ptr<IdleTimer> timer, std::shared_ptr<ScreenBrightness> brightness);
    ~ScopedScreenServices();
    ScopedScreenServices(const ScopedScreenServices&) = delete;
    ScopedScreenServices& operator=(const ScopedScreenServices&) = delete;

private:
    std::shared_ptr<IdleTimer> previousTimer_;
    std::shared_ptr<ScreenBrightness> previousBrightness_;
};

}  // namespace devices
