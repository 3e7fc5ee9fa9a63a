#pragma once
// Scanning through SANE: the sources the scanner library finds, and one picture
// acquired from a source on a worker thread, with a cancel.

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

namespace zp::desktop {

struct ScanSource {
    QString name;   // the device name the library opens ("test:0", "genesys:libusb:001:004")
    QString vendor;
    QString model;
    QString type;
    QString label() const; // "vendor model (name)"
};

// Every source the scanner library finds now. On failure an empty list and, when
// `error` is given, the reason.
QList<ScanSource> scanSources(QString *error = nullptr);

// Acquires one picture (every frame of it: grey, colour, three passes, 1/8/16-bit
// samples, known or unknown length) from a source, blocking. `cancelled` may be set
// from another thread; the library is told at once. Returns a null image with the
// reason in `error` when the scan fails or is cancelled.
QImage scanPicture(const QString &source, QString *error, const std::shared_ptr<std::atomic<bool>> &cancelled = {});

// One scan on a worker thread. finished() arrives on the thread that started it.
// A job that goes away, and the program's end, cancel the scan and wait until the
// library has returned and been left.
class ScanJob : public QObject {
    Q_OBJECT
public:
    explicit ScanJob(QString source, QObject *parent = nullptr);
    ~ScanJob() override;
    void start();
    void cancel(); // the scan stops as soon as the library returns
    bool running() const { return m_running; }

signals:
    void finished(const QImage &image, const QString &error);

private:
    void waitForThread();
    static void endAll();

    QString m_source;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    bool m_running = false;
    std::thread m_thread;
};

} // namespace zp::desktop
