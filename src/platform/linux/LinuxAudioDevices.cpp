/*
 * Lists sound devices and controls outputs through the PulseAudio client library, which is loaded
 * on first use. Each public call gets a Connection from connection(), which reuses a healthy one
 * or connects anew. It then issues requests whose callbacks write into variables on the caller's
 * stack. Connection::await runs a private main loop synchronously until the reply comes or one
 * second passes. Volume and mute act on outputs (sinks) only, while inputs can be listed and made
 * default. Without the library or a server, queries return empty or nullopt and setters return
 * false.
 */
#include "platform/linux/LinuxAudioDevices.h"

#include "platform/LazyLibrary.h"

#include <QElapsedTimer>

#include <pulse/pulseaudio.h>

#include <cmath>

namespace {

// The client library's functions, from the library opened on first use: a
// session that never touches a sound device does not map it.
struct Pulse {
    decltype(&::pa_context_connect) pa_context_connect;
    decltype(&::pa_context_disconnect) pa_context_disconnect;
    decltype(&::pa_context_get_server_info) pa_context_get_server_info;
    decltype(&::pa_context_get_sink_info_by_name) pa_context_get_sink_info_by_name;
    decltype(&::pa_context_get_sink_info_list) pa_context_get_sink_info_list;
    decltype(&::pa_context_get_source_info_list) pa_context_get_source_info_list;
    decltype(&::pa_context_get_state) pa_context_get_state;
    decltype(&::pa_context_new) pa_context_new;
    decltype(&::pa_context_set_default_source) pa_context_set_default_source;
    decltype(&::pa_context_set_sink_mute_by_name) pa_context_set_sink_mute_by_name;
    decltype(&::pa_context_set_sink_volume_by_name) pa_context_set_sink_volume_by_name;
    decltype(&::pa_context_unref) pa_context_unref;
    decltype(&::pa_cvolume_max) pa_cvolume_max;
    decltype(&::pa_cvolume_scale) pa_cvolume_scale;
    decltype(&::pa_cvolume_set) pa_cvolume_set;
    decltype(&::pa_cvolume_valid) pa_cvolume_valid;
    decltype(&::pa_mainloop_dispatch) pa_mainloop_dispatch;
    decltype(&::pa_mainloop_free) pa_mainloop_free;
    decltype(&::pa_mainloop_get_api) pa_mainloop_get_api;
    decltype(&::pa_mainloop_new) pa_mainloop_new;
    decltype(&::pa_mainloop_poll) pa_mainloop_poll;
    decltype(&::pa_mainloop_prepare) pa_mainloop_prepare;
    decltype(&::pa_operation_cancel) pa_operation_cancel;
    decltype(&::pa_operation_get_state) pa_operation_get_state;
    decltype(&::pa_operation_unref) pa_operation_unref;
    decltype(&::pa_proplist_gets) pa_proplist_gets;
    QString error; // why the table is empty
};

const Pulse &pulse()
{
    // Built once (a function-local static, initialised once even with several threads); a failed
    // load is cached and never retried, so its warning is printed once.
    static const Pulse table = [] {
        // Value-initialisation starts every function pointer as null before resolve fills them.
        Pulse t{};
        t.error = LazyLibrary::resolve(QUELLIX_PULSE_SONAME, {QX_LAZY_SYMBOL(t, pa_context_connect),
                                                              QX_LAZY_SYMBOL(t, pa_context_disconnect),
                                                              QX_LAZY_SYMBOL(t, pa_context_get_server_info),
                                                              QX_LAZY_SYMBOL(t, pa_context_get_sink_info_by_name),
                                                              QX_LAZY_SYMBOL(t, pa_context_get_sink_info_list),
                                                              QX_LAZY_SYMBOL(t, pa_context_get_source_info_list),
                                                              QX_LAZY_SYMBOL(t, pa_context_get_state),
                                                              QX_LAZY_SYMBOL(t, pa_context_new),
                                                              QX_LAZY_SYMBOL(t, pa_context_set_default_source),
                                                              QX_LAZY_SYMBOL(t, pa_context_set_sink_mute_by_name),
                                                              QX_LAZY_SYMBOL(t, pa_context_set_sink_volume_by_name),
                                                              QX_LAZY_SYMBOL(t, pa_context_unref),
                                                              QX_LAZY_SYMBOL(t, pa_cvolume_max),
                                                              QX_LAZY_SYMBOL(t, pa_cvolume_scale),
                                                              QX_LAZY_SYMBOL(t, pa_cvolume_set),
                                                              QX_LAZY_SYMBOL(t, pa_cvolume_valid),
                                                              QX_LAZY_SYMBOL(t, pa_mainloop_dispatch),
                                                              QX_LAZY_SYMBOL(t, pa_mainloop_free),
                                                              QX_LAZY_SYMBOL(t, pa_mainloop_get_api),
                                                              QX_LAZY_SYMBOL(t, pa_mainloop_new),
                                                              QX_LAZY_SYMBOL(t, pa_mainloop_poll),
                                                              QX_LAZY_SYMBOL(t, pa_mainloop_prepare),
                                                              QX_LAZY_SYMBOL(t, pa_operation_cancel),
                                                              QX_LAZY_SYMBOL(t, pa_operation_get_state),
                                                              QX_LAZY_SYMBOL(t, pa_operation_unref),
                                                              QX_LAZY_SYMBOL(t, pa_proplist_gets)});
        if (!t.error.isEmpty())
            qWarning("sound devices: %s", qPrintable(t.error));
        return t;
    }();
    return table;
}

// Bounds each whole wait in iterateUntil: the connect handshake and every single request.
constexpr int kReplyTimeoutMs = 1000;

struct Defaults {
    QString source;
    QString sink;
};

struct SinkState {
    bool found = false;
    pa_cvolume volume{};
    bool muted = false;
};

// Prefers the device's product-name property, then the description, then an empty string; an empty
// product name counts as missing, e.g. product "" with description "Built-in Audio" gives
// "Built-in Audio".
QString productName(const char *description, pa_proplist *properties)
{
    const char *product = properties ? pulse().pa_proplist_gets(properties, PA_PROP_DEVICE_PRODUCT_NAME) : nullptr;
    return QString::fromUtf8(product && *product ? product : description ? description : "");
}

// userdata must point to a bool that outlives the request; await either sees the request finish or
// cancels it, and a cancelled request no longer calls back.
void successCallback(pa_context *, int success, void *userdata)
{
    *static_cast<bool *>(userdata) = success != 0;
}

} // namespace

// One connection to the server, driven by a private main loop that runs only
// while a call waits for its answer.
class LinuxAudioDevices::Connection {
  public:
    // Needs the resolved table; connection() checks pulse().error before constructing one.
    Connection() : m_loop(pulse().pa_mainloop_new()) {}
    ~Connection()
    {
        // The context is null when open failed at pa_context_new or was never called.
        if (m_context) {
            pulse().pa_context_disconnect(m_context);
            pulse().pa_context_unref(m_context);
        }
        pulse().pa_mainloop_free(m_loop);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Returns true only if the context reaches READY within the timeout; a FAILED or TERMINATED
    // state ends the wait early. NOAUTOSPAWN means no server is started if none runs, and an empty
    // name lets the library pick its default server.
    bool open(const QString &server)
    {
        m_context = pulse().pa_context_new(pulse().pa_mainloop_get_api(m_loop), "Quellix");
        if (!m_context)
            return false;
        const QByteArray serverName = server.toUtf8();
        if (pulse().pa_context_connect(m_context, server.isEmpty() ? nullptr : serverName.constData(),
                                       PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        return iterateUntil([this] {
                   const pa_context_state_t s = pulse().pa_context_get_state(m_context);
                   return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
               }) &&
               pulse().pa_context_get_state(m_context) == PA_CONTEXT_READY;
    }

    // Turns false once the server goes away, which makes connection() build a new Connection on
    // the next call.
    bool healthy() const { return m_context && pulse().pa_context_get_state(m_context) == PA_CONTEXT_READY; }
    pa_context *context() const { return m_context; }

    // Runs the loop until the operation completes; false on a lost server or
    // when the answer took too long (the operation is then cancelled).
    bool await(pa_operation *op)
    {
        // A null operation is how the request functions report that they could not send.
        if (!op)
            return false;
        const bool done = iterateUntil([op] { return pulse().pa_operation_get_state(op) != PA_OPERATION_RUNNING; });
        // Cancelling on timeout keeps the callback from writing later into the caller's stack
        // variables.
        if (!done)
            pulse().pa_operation_cancel(op);
        // A cancelled operation is not DONE, so a timeout always yields false.
        const bool completed = pulse().pa_operation_get_state(op) == PA_OPERATION_DONE;
        pulse().pa_operation_unref(op);
        // The health check also fails a call whose operation ended because the server was lost.
        return done && completed && healthy();
    }

    std::optional<Defaults> serverDefaults()
    {
        Defaults d;
        auto callback = [](pa_context *, const pa_server_info *info, void *userdata) {
            // A null info leaves both names empty; if the operation still completes, empty
            // defaults are returned.
            if (!info)
                return;
            auto *out = static_cast<Defaults *>(userdata);
            out->source = QString::fromUtf8(info->default_source_name ? info->default_source_name : "");
            out->sink = QString::fromUtf8(info->default_sink_name ? info->default_sink_name : "");
        };
        if (!await(pulse().pa_context_get_server_info(m_context, callback, &d)))
            return std::nullopt;
        return d;
    }

    // The output's current volume and mute; found is false when the server
    // does not know the device.
    SinkState readSink(const QString &device)
    {
        SinkState state;
        if (device.isEmpty())
            return state;
        // The server calls this once per matching sink and then once more with eol nonzero; only
        // the entry call records anything.
        auto callback = [](pa_context *, const pa_sink_info *info, int eol, void *userdata) {
            if (eol != 0 || !info)
                return;
            auto *out = static_cast<SinkState *>(userdata);
            out->found = true;
            out->volume = info->volume;
            out->muted = info->mute != 0;
        };
        const QByteArray name = device.toUtf8();
        // A failed wait clears found even if the callback already filled in the state.
        if (!await(pulse().pa_context_get_sink_info_by_name(m_context, name.constData(), callback, &state)))
            state.found = false;
        return state;
    }

  private:
    // Each pass recomputes the time left and hands it to prepare in microseconds, e.g. 300 ms left
    // gives 300000; returns true at once if done already holds, false on timeout or any loop
    // error.
    template <class Done> bool iterateUntil(Done done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            const qint64 left = kReplyTimeoutMs - clock.elapsed();
            if (left <= 0)
                return false;
            if (pulse().pa_mainloop_prepare(m_loop, int(left) * 1000) < 0 || pulse().pa_mainloop_poll(m_loop) < 0 ||
                pulse().pa_mainloop_dispatch(m_loop) < 0)
                return false;
        }
        return true;
    }

    pa_mainloop *m_loop;
    pa_context *m_context = nullptr;
};

LinuxAudioDevices::LinuxAudioDevices(QString server) : m_server(std::move(server)) {}

LinuxAudioDevices::~LinuxAudioDevices() = default;

LinuxAudioDevices::Connection *LinuxAudioDevices::connection()
{
    // Reuses the connection while it is healthy; otherwise the old one is replaced below.
    if (m_connection && m_connection->healthy())
        return m_connection.get();
    // Without the client library there is no server to reach.
    if (!pulse().error.isEmpty())
        return nullptr;
    // A server restart drops the old context; the next call connects anew.
    m_connection = std::make_unique<Connection>();
    // A failed connect leaves no connection, so every call retries connecting until one succeeds.
    if (!m_connection->open(m_server)) {
        m_connection.reset();
        return nullptr;
    }
    return m_connection.get();
}

QList<AudioDevice> LinuxAudioDevices::devices()
{
    Connection *c = connection();
    if (!c)
        return {};
    QList<AudioDevice> result;
    // Both callbacks append to the same list, sinks first (flags false,true) and then sources
    // (true,false); the final eol call adds nothing.
    auto sinkCallback = [](pa_context *, const pa_sink_info *info, int eol, void *userdata) {
        if (eol == 0 && info)
            static_cast<QList<AudioDevice> *>(userdata)->append(
                {QString::fromUtf8(info->name), productName(info->description, info->proplist), false, true});
    };
    auto sourceCallback = [](pa_context *, const pa_source_info *info, int eol, void *userdata) {
        // Sources that monitor a sink are skipped, so only real inputs are listed.
        if (eol == 0 && info && info->monitor_of_sink == PA_INVALID_INDEX)
            static_cast<QList<AudioDevice> *>(userdata)->append(
                {QString::fromUtf8(info->name), productName(info->description, info->proplist), true, false});
    };
    // If either request fails, the result is an empty list, never a partial one.
    if (!c->await(pulse().pa_context_get_sink_info_list(c->context(), sinkCallback, &result)) ||
        !c->await(pulse().pa_context_get_source_info_list(c->context(), sourceCallback, &result)))
        return {};
    return result;
}

QString LinuxAudioDevices::defaultInputDevice()
{
    Connection *c = connection();
    if (!c)
        return {};
    // Each call fetches the server info afresh, so a default changed by another client is seen at
    // once.
    auto d = c->serverDefaults();
    return d ? d->source : QString();
}

QString LinuxAudioDevices::defaultOutputDevice()
{
    Connection *c = connection();
    if (!c)
        return {};
    auto d = c->serverDefaults();
    return d ? d->sink : QString();
}

bool LinuxAudioDevices::setDefaultInputDevice(const QString &id)
{
    Connection *c = connection();
    if (!c || id.isEmpty())
        return false;
    // Stays false unless the server's reply reports success.
    bool success = false;
    const QByteArray name = id.toUtf8();
    return c->await(pulse().pa_context_set_default_source(c->context(), name.constData(), successCallback, &success)) &&
           success;
}

// Every output of the sound server has a volume and a mute switch, and both
// can be set (the server falls back to software volume where the hardware has
// none), so a control exists exactly when the device does.
bool LinuxAudioDevices::hasControl(const QString &device, Control)
{
    // The kind of control is ignored; the answer is whether the sink is known, and an empty name
    // is never found.
    Connection *c = connection();
    return c && c->readSink(device).found;
}

// Same answer as hasControl.
bool LinuxAudioDevices::isControlSettable(const QString &device, Control control)
{
    return hasControl(device, control);
}

std::optional<float> LinuxAudioDevices::volume(const QString &device)
{
    Connection *c = connection();
    if (!c)
        return std::nullopt;
    const SinkState s = c->readSink(device);
    // An invalid volume (for example one with no channels) yields nullopt; the value can exceed
    // 1.0 when a channel is above PA_VOLUME_NORM, e.g. channels at NORM and NORM/2 give 1.0.
    if (!s.found || !pulse().pa_cvolume_valid(&s.volume))
        return std::nullopt;
    // The loudest channel, as the desktop's own volume slider shows it.
    return float(double(pulse().pa_cvolume_max(&s.volume)) / double(PA_VOLUME_NORM));
}

bool LinuxAudioDevices::setVolume(const QString &device, float volume)
{
    Connection *c = connection();
    if (!c || !std::isfinite(volume))
        return false;
    SinkState s = c->readSink(device);
    if (!s.found || !pulse().pa_cvolume_valid(&s.volume))
        return false;
    // The target is clamped to 0..1 of PA_VOLUME_NORM, e.g. 0.5 gives lround(0.5 × 65536) = 32768;
    // scaling moves the loudest channel to the target, so channels at NORM and NORM/2 become 32768
    // and 16384, while all-silent channels are set equal instead.
    const auto target = pa_volume_t(std::lround(std::clamp(double(volume), 0.0, 1.0) * PA_VOLUME_NORM));
    // Scaling keeps the balance between channels; a silent device has none.
    if (pulse().pa_cvolume_max(&s.volume) == PA_VOLUME_MUTED)
        pulse().pa_cvolume_set(&s.volume, s.volume.channels, target);
    else
        pulse().pa_cvolume_scale(&s.volume, target);
    bool success = false;
    const QByteArray name = device.toUtf8();
    // The volume is written back by name after being read in a separate request.
    return c->await(pulse().pa_context_set_sink_volume_by_name(c->context(), name.constData(), &s.volume,
                                                               successCallback, &success)) &&
           success;
}

std::optional<bool> LinuxAudioDevices::isMuted(const QString &device)
{
    Connection *c = connection();
    if (!c)
        return std::nullopt;
    const SinkState s = c->readSink(device);
    // An unknown or empty device name gives nullopt rather than false.
    if (!s.found)
        return std::nullopt;
    return s.muted;
}

bool LinuxAudioDevices::setMuted(const QString &device, bool muted)
{
    Connection *c = connection();
    // The device is not looked up first; for an unknown name the server does not report success,
    // so the result is false.
    if (!c || device.isEmpty())
        return false;
    bool success = false;
    const QByteArray name = device.toUtf8();
    return c->await(pulse().pa_context_set_sink_mute_by_name(c->context(), name.constData(), muted ? 1 : 0,
                                                             successCallback, &success)) &&
           success;
}
