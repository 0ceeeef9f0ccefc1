#include "exchange/ImportProgress.h"

#include "ui/Prompter.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One import reads at a time; the program waits at its end for those still stopping.
struct Workers
{
    std::mutex reading;
    std::mutex count;
    std::condition_variable none;
    int running = 0;
};

Workers &TheWorkers()
{
    static Workers *workers = [] {
        auto *w = new Workers;
        // Cancelled imports may still be stopping when the program ends: they must be done
        // before the libraries they use go.
        qAddPostRoutine([] {
            Workers &w = TheWorkers();
            std::unique_lock lock(w.count);
            w.none.wait(lock, [&] { return w.running == 0; });
        });
        return w;
    }();
    return *workers;
}

// Wakes the waiting window when the work is done; lives on the window's thread.
class Waker : public QObject
{
    Q_OBJECT
signals:
    void done();
};

struct Job
{
    std::function<void(std::stop_token)> work;
    std::stop_source stop;
    std::atomic<bool> done {false};
    QPointer<Waker> waker;
};

void Start(const std::shared_ptr<Job> &job)
{
    Workers &w = TheWorkers();
    {
        std::lock_guard lock(w.count);
        ++w.running;
    }
    std::thread([job] {
        Workers &w = TheWorkers();
        {
            std::lock_guard reading(w.reading);
            job->work(job->stop.get_token());
        }
        job->done = true;
        // The waker is looked at on the window's thread only, where it lives and dies.
        QMetaObject::invokeMethod(
                qApp,
                [job] {
                    if (job->waker)
                        emit job->waker->done();
                },
                Qt::QueuedConnection);
        job->work = nullptr;
        std::lock_guard lock(w.count);
        --w.running;
        w.none.notify_all();
    }).detach();
}

} // namespace

ImportProgressDialog::ImportProgressDialog(const QString &what, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("import_progress"));
    setWindowTitle(QStringLiteral("Import Schedule"));
    setModal(true);
    auto *text = new QLabel(this);
    text->setObjectName(QStringLiteral("import_progress_text"));
    // The file's name is the outside world's: shown as it is spelt, never as markup.
    text->setTextFormat(Qt::PlainText);
    text->setText(what);
    text->setWordWrap(true);
    auto *bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("import_progress_bar"));
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("import_progress_cancel"));
    cancel->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(bar);
    layout->addLayout(buttons);
}

void ImportProgressDialog::showEvent(QShowEvent *event)
{
    setMinimumWidth(fontMetrics().averageCharWidth() * 56);
    QDialog::showEvent(event);
}

bool RunShowingProgress(QWidget *parent,
                        Prompter &prompter,
                        const QString &what,
                        std::function<void(std::stop_token)> work,
                        std::chrono::milliseconds moment)
{
    Waker waker;
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->waker = &waker;
    Start(job);

    if (moment.count() > 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&waker, &Waker::done, &loop, &QEventLoop::quit);
        timer.start(moment);
        // The wake may have come before the loop was there to hear it.
        if (!job->done)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        QApplication::restoreOverrideCursor();
    }
    if (job->done)
        return true;
    ImportProgressDialog dialog(what, parent);
    QObject::connect(&waker, &Waker::done, &dialog, &QDialog::accept);
    if (job->done)
        return true;
    prompter.runDialog(dialog);
    if (job->done)
        return true;
    job->stop.request_stop();
    return false;
}

namespace {

// What `read` gives, read on the worker thread with the progress shown; nothing when cancelled.
template<typename Result, typename Read>
std::optional<Result> ResultShowingProgress(
        QWidget *parent, Prompter &prompter, const QString &what, Read read, std::chrono::milliseconds moment)
{
    auto result = std::make_shared<Result>();
    const bool done = RunShowingProgress(
            parent, prompter, what, [result, read](const std::stop_token &stop) { *result = read(stop); }, moment);
    if (!done)
        return std::nullopt;
    return std::move(*result);
}

} // namespace

std::optional<ScheduleReading> ReadScheduleShowingProgress(QWidget *parent,
                                                           Prompter &prompter,
                                                           const QString &path,
                                                           const ImportOptions &options,
                                                           std::chrono::milliseconds moment)
{
    return ResultShowingProgress<ScheduleReading>(
            parent,
            prompter,
            QStringLiteral("Reading %1…").arg(QFileInfo(path).fileName()),
            [path, options](const std::stop_token &stop) { return ReadScheduleForImport(path, options, stop); },
            moment);
}

std::optional<ImportOutcome> ReadAgainShowingProgress(QWidget *parent,
                                                      Prompter &prompter,
                                                      const QString &fileName,
                                                      const QByteArray &bytes,
                                                      ScheduleFormat format,
                                                      const ImportOptions &options,
                                                      std::chrono::milliseconds moment)
{
    return ResultShowingProgress<ImportOutcome>(
            parent,
            prompter,
            QStringLiteral("Reading %1 for %2…").arg(QFileInfo(fileName).fileName(), options.ourTeam),
            [bytes, format, options](const std::stop_token &stop) {
                return ReadSchedule(bytes, format, options, stop);
            },
            moment);
}

#include "ImportProgress.moc"
