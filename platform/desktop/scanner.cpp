#include "platform/desktop/scanner.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMetaObject>
#include <QPointer>

#include <sane/sane.h>

#include <cstring>
#include <mutex>
#include <type_traits>
#include <thread>

namespace zp::desktop {

namespace {

// The scanner library, with its USB, device and XML libraries, is loaded on the first
// scan rather than when the program starts: most sessions never scan.
struct Sane {
    decltype(&::sane_init) init = nullptr;
    decltype(&::sane_exit) exit = nullptr;
    decltype(&::sane_strstatus) strstatus = nullptr;
    decltype(&::sane_get_devices) getDevices = nullptr;
    decltype(&::sane_open) open = nullptr;
    decltype(&::sane_close) close = nullptr;
    decltype(&::sane_start) start = nullptr;
    decltype(&::sane_get_parameters) getParameters = nullptr;
    decltype(&::sane_read) read = nullptr;
    decltype(&::sane_cancel) cancel = nullptr;
    bool loaded() const {
        return init && exit && strstatus && getDevices && open && close && start && getParameters && read && cancel;
    }
};

const Sane &sane() {
    static const Sane api = [] {
        Sane a;
        QLibrary lib(QStringLiteral("sane"), 1);
        if (!lib.load())
            return a;
        const auto get = [&lib](auto &fn, const char *symbol) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(lib.resolve(symbol));
        };
        get(a.init, "sane_init");
        get(a.exit, "sane_exit");
        get(a.strstatus, "sane_strstatus");
        get(a.getDevices, "sane_get_devices");
        get(a.open, "sane_open");
        get(a.close, "sane_close");
        get(a.start, "sane_start");
        get(a.getParameters, "sane_get_parameters");
        get(a.read, "sane_read");
        get(a.cancel, "sane_cancel");
        return a;
    }();
    return api;
}

// The library is initialised for each use and left again, so a changed configuration
// (a scanner plugged in) is seen by the next use. One use at a time.
std::mutex &libraryLock() {
    static std::mutex m;
    return m;
}

struct Session {
    bool missing = !sane().loaded();
    SANE_Status status = SANE_STATUS_INVAL;
    Session() {
        SANE_Int version = 0;
        if (!missing)
            status = sane().init(&version, nullptr);
    }
    ~Session() {
        if (status == SANE_STATUS_GOOD)
            sane().exit();
    }
    // Why the library could not be started, in the designer's words.
    QString failure() const;
};

QString statusText(SANE_Status s) { return QString::fromLocal8Bit(sane().strstatus(s)); }

QString Session::failure() const {
    return QStringLiteral("Biblioteca de scanare nu poate fi pornita: ") +
           (missing ? QStringLiteral("biblioteca SANE (libsane) lipseste") : statusText(status));
}

// One sample of a scan line, scaled to 0..255. A bilevel grey sample of 1 is black
// (line art); a bilevel colour sample of 1 is that colour at full intensity.
int sample(const uchar *line, int index, int depth, bool grey = false) {
    switch (depth) {
    case 1: return ((line[index / 8] >> (7 - index % 8)) & 1) != grey ? 255 : 0;
    case 16: {
        quint16 v;
        std::memcpy(&v, line + 2 * index, 2); // samples in the machine's byte order
        return v >> 8;
    }
    default: return line[index];
    }
}

// Puts one frame's lines into the picture, growing it when the length was unknown.
void placeFrame(QImage &image, const SANE_Parameters &p, const QByteArray &raw) {
    const int bpl = p.bytes_per_line;
    if (bpl <= 0 || p.pixels_per_line <= 0)
        return;
    const int lines = p.lines > 0 ? std::min<int>(p.lines, int(raw.size() / bpl)) : int(raw.size() / bpl);
    if (image.isNull() || image.width() != p.pixels_per_line || image.height() < lines) {
        QImage grown(p.pixels_per_line, std::max(lines, 1), QImage::Format_RGB32);
        grown.fill(Qt::black);
        if (!image.isNull())
            for (int y = 0; y < std::min(image.height(), grown.height()); ++y)
                std::memcpy(grown.scanLine(y), image.constScanLine(y),
                            size_t(std::min(image.width(), grown.width())) * 4);
        image = grown;
    }
    const auto *data = reinterpret_cast<const uchar *>(raw.constData());
    for (int y = 0; y < lines; ++y) {
        const uchar *line = data + qsizetype(y) * bpl;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < p.pixels_per_line; ++x) {
            switch (p.format) {
            case SANE_FRAME_GRAY: {
                const int v = sample(line, x, p.depth, true);
                out[x] = qRgb(v, v, v);
                break;
            }
            case SANE_FRAME_RGB:
                out[x] = qRgb(sample(line, 3 * x, p.depth), sample(line, 3 * x + 1, p.depth),
                              sample(line, 3 * x + 2, p.depth));
                break;
            case SANE_FRAME_RED:
                out[x] = qRgb(sample(line, x, p.depth), qGreen(out[x]), qBlue(out[x]));
                break;
            case SANE_FRAME_GREEN:
                out[x] = qRgb(qRed(out[x]), sample(line, x, p.depth), qBlue(out[x]));
                break;
            case SANE_FRAME_BLUE:
                out[x] = qRgb(qRed(out[x]), qGreen(out[x]), sample(line, x, p.depth));
                break;
            }
        }
    }
    if (p.lines < 0 && image.height() > lines && lines > 0 && p.format != SANE_FRAME_RED &&
        p.format != SANE_FRAME_GREEN && p.format != SANE_FRAME_BLUE)
        image = image.copy(0, 0, image.width(), lines);
}

} // namespace

QString ScanSource::label() const {
    return QStringLiteral("%1 %2 (%3)").arg(vendor, model, name);
}

QList<ScanSource> scanSources(QString *error) {
    std::lock_guard lock(libraryLock());
    Session session;
    QList<ScanSource> out;
    if (session.status != SANE_STATUS_GOOD) {
        if (error)
            *error = session.failure();
        return out;
    }
    const SANE_Device **devices = nullptr;
    const SANE_Status s = sane().getDevices(&devices, SANE_TRUE);
    if (s != SANE_STATUS_GOOD) {
        if (error)
            *error = QStringLiteral("Sursele de scanare nu pot fi citite: ") + statusText(s);
        return out;
    }
    for (int i = 0; devices && devices[i]; ++i)
        out.append({QString::fromLocal8Bit(devices[i]->name), QString::fromLocal8Bit(devices[i]->vendor),
                    QString::fromLocal8Bit(devices[i]->model), QString::fromLocal8Bit(devices[i]->type)});
    return out;
}

QImage scanPicture(const QString &source, QString *error, const std::shared_ptr<std::atomic<bool>> &cancelled) {
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QImage();
    };
    std::lock_guard lock(libraryLock());
    Session session;
    if (session.status != SANE_STATUS_GOOD)
        return fail(session.failure());
    SANE_Handle handle = nullptr;
    SANE_Status s = sane().open(source.toLocal8Bit().constData(), &handle);
    if (s != SANE_STATUS_GOOD)
        return fail(QStringLiteral("Scanerul %1 nu poate fi deschis: %2").arg(source, statusText(s)));

    // The cancel of another thread reaches the library through this watcher while the
    // scan waits in a read. The library's other calls on the handle are never made at
    // the same time as that cancel: a cancel in the middle of a start would leave the
    // reader the library starts for the pass running, unwaited for, after the library
    // is left. A scan cancelled between passes starts no other.
    std::mutex calls;
    std::atomic<bool> done{false};
    std::thread watcher;
    if (cancelled)
        watcher = std::thread([&] {
            while (!done.load()) {
                if (cancelled->load()) {
                    std::lock_guard callsLock(calls);
                    if (!done.load())
                        sane().cancel(handle);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    auto finish = [&] {
        done = true;
        if (watcher.joinable())
            watcher.join();
        sane().cancel(handle);
        sane().close(handle);
    };

    QImage image;
    QString why;
    std::vector<SANE_Byte> buffer(64 * 1024);
    SANE_Parameters p{};
    do {
        {
            std::lock_guard callsLock(calls);
            if (cancelled && cancelled->load()) {
                s = SANE_STATUS_CANCELLED;
                break;
            }
            s = sane().start(handle);
            if (s == SANE_STATUS_GOOD)
                s = sane().getParameters(handle, &p);
        }
        if (s != SANE_STATUS_GOOD)
            break;
        QByteArray raw;
        if (p.lines > 0 && p.bytes_per_line > 0)
            raw.reserve(qsizetype(p.lines) * p.bytes_per_line);
        for (;;) {
            SANE_Int len = 0;
            s = sane().read(handle, buffer.data(), SANE_Int(buffer.size()), &len);
            if (s != SANE_STATUS_GOOD)
                break;
            raw.append(reinterpret_cast<const char *>(buffer.data()), len);
        }
        if (s != SANE_STATUS_EOF)
            break;
        s = SANE_STATUS_GOOD;
        placeFrame(image, p, raw);
    } while (!p.last_frame);
    finish();
    if (cancelled && cancelled->load())
        return fail(QStringLiteral("Scanarea a fost anulata."));
    if (s != SANE_STATUS_GOOD)
        return fail(QStringLiteral("Scanarea nu a reusit: ") + statusText(s));
    if (image.isNull())
        return fail(QStringLiteral("Scanerul nu a trimis nicio imagine."));
    return image;
}

namespace {
// The jobs of the program, for its end.
QList<ScanJob *> &jobs() {
    static QList<ScanJob *> all;
    return all;
}
} // namespace

ScanJob::ScanJob(QString source, QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_cancel(std::make_shared<std::atomic<bool>>(false)) {
    jobs().append(this);
}

ScanJob::~ScanJob() {
    cancel();
    waitForThread();
    jobs().removeOne(this);
}

void ScanJob::waitForThread() {
    if (m_thread.joinable())
        m_thread.join();
}

// At the program's end (the application object going away) every scan still under
// way is cancelled and waited for, so that no thread is in the library while the
// program leaves it.
void ScanJob::endAll() {
    for (ScanJob *job : jobs()) {
        job->cancel();
        job->waitForThread();
    }
}

void ScanJob::start() {
    static const bool endRegistered = (qAddPostRoutine(&ScanJob::endAll), true);
    Q_UNUSED(endRegistered);
    waitForThread();
    m_running = true;
    m_cancel->store(false);
    QPointer<ScanJob> self(this);
    const QString source = m_source;
    const auto cancel = m_cancel;
    m_thread = std::thread([self, source, cancel] {
        QString error;
        const QImage image = scanPicture(source, &error, cancel);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, image, error] {
                if (self) {
                    self->m_running = false;
                    emit self->finished(image, error);
                }
            },
            Qt::QueuedConnection);
    });
}

void ScanJob::cancel() { m_cancel->store(true); }

} // namespace zp::desktop
