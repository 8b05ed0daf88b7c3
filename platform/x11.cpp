#include "platform/x11.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <deque>
#include <optional>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#include <xcb/xcb.h>
#endif

namespace kviz {

namespace {

#if QT_CONFIG(xcb)
// Reads the key events in the server's order. Qt hands them on later, in the same order, but may
// have read the release of a key before it hands on the key's press.
class XcbKeys : public ServerKeys, public QAbstractNativeEventFilter {
public:
    // The filter leaves the application as it goes.
    explicit XcbKeys(xcb_connection_t* server) : server_(server) {
        qApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The keys that were up when the server answered are up after every event it sent before.
        if (keysAtAnswer_ && static_cast<qint32>(event->full_sequence - answerSequence_) >= 0) {
            down_ &= *keysAtAnswer_;
            keysAtAnswer_.reset();
        }
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_KEY_PRESS:
            if (down_.test(key->detail))
                repeats_.push_back({key->detail, key->time});
            down_.set(key->detail);
            if (repeats_.size() > kMaxRepeats)
                repeats_.pop_front();
            break;
        case XCB_KEY_RELEASE:
            down_.reset(key->detail);
            break;
        case XCB_FOCUS_IN:
            // The keyboard comes (back) to a window of the program: a key released while it was
            // with another program, or with no window at all, went there.
            askWhichKeysAreDown();
            break;
        }
        return false;
    }

    bool isRepeat(quint32 nativeScanCode, quint64 timestamp) override {
        if (nativeScanCode == 0)
            return false;
        // The repeats sent before this press have been handed on, or never will be.
        const auto time = static_cast<xcb_timestamp_t>(timestamp);
        while (!repeats_.empty() && static_cast<qint32>(time - repeats_.front().time) > 0)
            repeats_.pop_front();
        return std::any_of(repeats_.begin(), repeats_.end(), [&](const Press& press) {
            return press.code == nativeScanCode && press.time == time;
        });
    }

private:
    using Keys = std::bitset<256>; // by key code

    void askWhichKeysAreDown() {
        const xcb_query_keymap_cookie_t question = xcb_query_keymap(server_);
        xcb_query_keymap_reply_t* answer = xcb_query_keymap_reply(server_, question, nullptr);
        if (answer == nullptr)
            return;
        Keys keys;
        for (std::size_t code = 0; code < keys.size(); ++code)
            keys[code] = (answer->keys[code / 8] >> (code % 8)) & 1;
        std::free(answer);
        keysAtAnswer_ = keys;
        answerSequence_ = question.sequence;
    }

    struct Press {
        quint32 code;
        xcb_timestamp_t time;
    };
    // More than a held key repeats in a minute, all sent to windows that hand on none of them.
    static constexpr std::size_t kMaxRepeats = 2000;
    xcb_connection_t* const server_;
    Keys down_;
    std::deque<Press> repeats_; // the repeats that Qt may yet hand on, in the server's order
    std::optional<Keys> keysAtAnswer_;
    quint32 answerSequence_ = 0;
};
#endif

} // namespace

std::unique_ptr<ServerKeys> watchServerKeys() {
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr)
        return nullptr;
    // False where the server has no XKB or refuses the flag; it then reports what is set.
    Bool supported = False;
    if (!XkbSetDetectableAutoRepeat(display, True, &supported) || !supported)
        return nullptr;
    return std::make_unique<XcbKeys>(x11->connection());
#else
    return nullptr;
#endif
}

} // namespace kviz
