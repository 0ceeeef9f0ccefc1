// Long use of the real window: the main screens visited over and over on a 200-game season, as
// a user would, watching whether memory grows and the visits slow down. The loop is judged
// against its own beginning, so the verdict holds on a slower or busier machine.
//
// Each step is one user action run from the program's event loop, which gets control back
// between steps as it does between a user's keys and clicks. With --without-event-loop the
// steps run as the GUI tests drive the window instead, letting queued events run in place:
// objects the toolkit deletes later are then never deleted.
#include "BenchTable.h"
#include "BenchWindow.h"
#include "editor/EditorScreen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <malloc.h>
#include <unistd.h>
#include <vector>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr double GrowthTargetMb = 1.0; // per 1,000 loops
constexpr double SlowdownTarget = 1.1; // last tenth against the first

// The resident memory of this process, in bytes.
double ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

// The bytes the program holds on its heap: the resident size keeps freed pages for reuse,
// which hides growth in it for a while.
double HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// A fixed piece of drawing timed beside every loop, on an image of its own: how fast the
// machine is at that moment. A loop slower against it is slower for the program's own sake,
// not because the machine got busier.
class Yardstick
{
public:
    Yardstick()
        : m_image(1920, 1080, QImage::Format_RGB32)
        , m_painter(&m_image)
    {
        m_painter.setFont(QFont(QStringLiteral("Arial"), 12));
        // Its pages and glyphs in place before the soak counts memory.
        seconds();
    }

    double seconds()
    {
        const auto start = std::chrono::steady_clock::now();
        m_painter.fillRect(m_image.rect(), Qt::white);
        for (int i = 0; i < 60; ++i) {
            m_painter.drawText(20 + i, 20 + 17 * i, QStringLiteral("09/14/97  Tigers             H  17  20  L  12-13"));
            m_painter.drawLine(0, 17 * i, 1919, 1079 - 17 * i);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    QImage m_image;
    QPainter m_painter;
};

struct SoakResult
{
    std::vector<double> seconds; // each measured loop
    std::vector<double> yardstick; // the fixed drawing timed beside it
    double residentBefore = 0, residentAfter = 0;
    double heapBefore = 0, heapAfter = 0;
    QString failure;
};

// The user's actions of one loop, each followed by the screen it must reach; a soak that
// silently stopped reaching a screen would measure nothing.
class Script
{
public:
    explicit Script(BenchWindow &w)
        : m_w(w)
    { }

    // The actions of loop number `loop`.
    std::function<void(Script &, int)> loop;

    SoakResult run(int warmup, int loops, bool eventLoop)
    {
        m_warmup = warmup;
        m_loops = loops;
        if (!eventLoop) {
            while (nextLoop())
                while (!m_steps.empty() && m_result.failure.isEmpty()) {
                    runStep();
                    BenchWindow::settle();
                    checkPending();
                }
            return m_result;
        }
        QTimer::singleShot(0, [this] { turn(); });
        QApplication::exec();
        return m_result;
    }

    void tool(int index, ScreenCode expected)
    {
        step(
                [this, index] {
                    if (auto *button = m_w.find<QToolButton>(QStringLiteral("cmdTool(%1)").arg(index)))
                        button->click();
                },
                expected,
                QStringLiteral("tool %1").arg(index));
    }
    void click(const QString &name, ScreenCode expected)
    {
        step(
                [this, name] {
                    if (auto *button = m_w.find<QAbstractButton>(name))
                        button->click();
                },
                expected,
                name);
    }
    void menu(const QString &name, ScreenCode expected)
    {
        step(
                [this, name] {
                    if (auto *action = m_w.find<QAction>(name))
                        action->trigger();
                },
                expected,
                name);
    }
    // Keys on the widget `target` names when the step runs.
    void keys(std::function<QWidget *()> target, Qt::Key key, int times)
    {
        for (int i = 0; i < times; ++i)
            step(
                    [target, key] {
                        if (QWidget *widget = target())
                            QTest::keyClick(widget, key);
                    },
                    ScreenCode::None,
                    {});
    }
    void type(std::function<QWidget *()> target, const QString &text)
    {
        step(
                [target, text] {
                    if (QWidget *widget = target())
                        QTest::keyClicks(widget, text);
                },
                ScreenCode::None,
                {});
    }
    void act(std::function<void()> action) { step(std::move(action), ScreenCode::None, {}); }

    BenchWindow &window() { return m_w; }

private:
    struct Step
    {
        std::function<void()> action;
        ScreenCode expected;
        QString name;
    };

    void step(std::function<void()> action, ScreenCode expected, QString name)
    {
        m_steps.push_back({std::move(action), expected, std::move(name)});
    }

    // Starts the next loop's steps; false when all loops are done.
    bool nextLoop()
    {
        const auto now = std::chrono::steady_clock::now();
        if (m_loop > m_warmup)
            m_result.seconds.push_back(std::chrono::duration<double>(now - m_loopStart).count());
        if (m_loop == m_warmup) {
            m_result.residentBefore = ResidentBytes();
            m_result.heapBefore = HeapBytes();
        }
        if (m_loop == m_warmup + m_loops || !m_result.failure.isEmpty()) {
            m_result.residentAfter = ResidentBytes();
            m_result.heapAfter = HeapBytes();
            return false;
        }
        if (m_loop >= m_warmup)
            m_result.yardstick.push_back(m_yardstick.seconds());
        m_loopStart = std::chrono::steady_clock::now();
        loop(*this, m_loop++);
        return true;
    }

    void runStep()
    {
        Step s = std::move(m_steps.front());
        m_steps.pop_front();
        s.action();
        m_pending = std::move(s);
    }

    // Records a failure when the last action did not reach the screen it must.
    void checkPending()
    {
        if (m_pending.expected != ScreenCode::None && m_w.state().window.CurrentScreen != m_pending.expected
            && m_result.failure.isEmpty())
            m_result.failure
                    = QStringLiteral("%1 did not reach screen %2").arg(m_pending.name).arg(int(m_pending.expected));
        m_pending = {};
    }

    // One turn of the event loop: check what the last action reached, then the next action.
    void turn()
    {
        checkPending();
        if (m_steps.empty() && !nextLoop()) {
            QApplication::quit();
            return;
        }
        runStep();
        QTimer::singleShot(0, [this] { turn(); });
    }

    BenchWindow &m_w;
    std::deque<Step> m_steps;
    Step m_pending {{}, ScreenCode::None, {}};
    int m_loop = 0;
    int m_warmup = 0;
    int m_loops = 0;
    std::chrono::steady_clock::time_point m_loopStart;
    Yardstick m_yardstick;
    SoakResult m_result;
};

QLineEdit *EditorBox(BenchWindow &w)
{
    const int field = w.window().editorScreen()->editorState().EditField;
    return w.find<QLineEdit>(QStringLiteral("edit_text(%1)").arg(field - 1));
}

// The editor: a score typed over, the cursor moved down and up the page, OK.
void EditWithTyping(Script &s, int loop)
{
    BenchWindow &w = s.window();
    const auto box = [&w] { return EditorBox(w); };
    s.tool(3, ScreenCode::Editor);
    s.keys(box, Qt::Key_Tab, 3);
    s.act([box] {
        if (QLineEdit *b = box())
            b->selectAll();
    });
    s.type(box, loop % 2 ? QStringLiteral("17") : QStringLiteral("21"));
    s.keys(box, Qt::Key_Down, 3);
    s.keys(box, Qt::Key_Up, 3);
    s.click(QStringLiteral("edit_done(1)"), ScreenCode::Idle);
}

void Summary(Script &s)
{
    s.tool(5, ScreenCode::Summary);
    s.click(QStringLiteral("tres_done"), ScreenCode::Idle);
}

// One plot of the eight in turn, its game cursor moved ten games back and forth.
void PlotWithCursor(Script &s, int loop)
{
    BenchWindow &w = s.window();
    const auto gscroll = [&w]() -> QWidget * { return w.find<QScrollBar>(QStringLiteral("gscroll")); };
    s.tool(4, ScreenCode::PlotsMenu);
    s.click(QStringLiteral("plot_title(%1)").arg(loop % 8), ScreenCode::PlotDisplay);
    s.keys(gscroll, Qt::Key_Left, 10);
    s.keys(gscroll, Qt::Key_Right, 10);
    s.click(QStringLiteral("plot_done(1)"), ScreenCode::PlotsMenu);
    s.click(QStringLiteral("plot_title(8)"), ScreenCode::Idle);
}

void FileInformation(Script &s)
{
    s.menu(QStringLiteral("mnuOptChange"), ScreenCode::FileInfo);
    s.click(QStringLiteral("new_done"), ScreenCode::Idle);
}

// One opponent after another: its results, back to the choice, Cancel.
void Opponents(Script &s, int loop)
{
    BenchWindow &w = s.window();
    s.tool(6, ScreenCode::OpponentChoice);
    s.act([&w, loop] {
        if (auto *list = w.find<QListWidget>(QStringLiteral("opp_list")); list && list->count() > 0)
            list->setCurrentRow(loop % list->count());
    });
    s.click(QStringLiteral("opp_ok"), ScreenCode::OpponentResults);
    s.click(QStringLiteral("opp_done1"), ScreenCode::OpponentChoice);
    s.click(QStringLiteral("opp_done"), ScreenCode::Idle);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Megabytes(double bytes)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f MB", bytes / 1e6);
    return buffer;
}

// Prints the soak's figures; returns how many missed.
int Report(const std::string &what, const char *unit, int warmup, int loops, const SoakResult &r)
{
    PrintFloorHeading("its own first tenth, both over a fixed drawing timed beside each loop: " + what + ", "
                      + std::to_string(loops) + " " + unit + " after " + std::to_string(warmup) + " of warm-up");
    if (!r.failure.isEmpty() || r.seconds.size() < 10) {
        PrintFigureRow(what + ": failed", r.failure.toStdString(), "-", "-", "-", false);
        return 1;
    }
    // Medians, so that a moment's load on the machine does not decide.
    const long tenth = long(r.seconds.size() / 10);
    const double first = Median({r.seconds.begin(), r.seconds.begin() + tenth});
    const double last = Median({r.seconds.end() - tenth, r.seconds.end()});
    std::vector<double> against;
    for (std::size_t i = 0; i < r.seconds.size(); ++i)
        against.push_back(r.seconds[i] / r.yardstick[i]);
    const double slowdown
            = Median({against.end() - tenth, against.end()}) / Median({against.begin(), against.begin() + tenth});
    const double perThousand = 1000.0 / double(r.seconds.size());
    const double resident = (r.residentAfter - r.residentBefore) * perThousand;
    const double heap = (r.heapAfter - r.heapBefore) * perThousand;
    char target[32];
    std::snprintf(target, sizeof target, "<= %.2f MB", GrowthTargetMb);
    int misses = 0;
    if (!PrintFigureRow(what + ": resident growth per 1,000 " + unit,
                        Megabytes(resident),
                        "-",
                        "-",
                        target,
                        resident <= GrowthTargetMb * 1e6))
        ++misses;
    if (!PrintFigureRow(what + ": heap growth per 1,000 " + unit,
                        Megabytes(heap),
                        "-",
                        "-",
                        target,
                        heap <= GrowthTargetMb * 1e6))
        ++misses;
    if (!PrintFigureRow(what + ": one of the last tenth, against the first",
                        FormatMicros(last * 1e6),
                        FormatMicros(first * 1e6),
                        FormatRatio(slowdown),
                        FormatRatioTarget(SlowdownTarget),
                        slowdown <= SlowdownTarget))
        ++misses;
    std::printf("  (%.0f %s per 15 s at the median of the first tenth, %.0f of the last, %.3f times as slow "
                "by the clock alone; resident %s after warm-up, %s at the end; heap in use %s, then %s)\n",
                15.0 / first,
                unit,
                15.0 / last,
                last / first,
                Megabytes(r.residentBefore).c_str(),
                Megabytes(r.residentAfter).c_str(),
                Megabytes(r.heapBefore).c_str(),
                Megabytes(r.heapAfter).c_str());
    std::fflush(stdout);
    return misses;
}

int Argument(const QStringList &args, const QString &name, int fallback)
{
    for (const QString &a : args)
        if (a.startsWith(name + u'='))
            return std::max(1, a.mid(name.size() + 1).toInt());
    return fallback;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchWindow::quietPlatformWarnings();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int loops = Argument(args, QStringLiteral("--loops"), 1000);
    const int warmup = Argument(args, QStringLiteral("--warmup"), 100);
    const int visits = Argument(args, QStringLiteral("--visits"), 3000);
    const int visitWarmup = Argument(args, QStringLiteral("--visit-warmup"), 300);
    const bool eventLoop = !args.contains(QStringLiteral("--without-event-loop"));
    const std::string how = eventLoop ? "" : ", without the event loop";

    int misses = 0;
    {
        BenchWindow w;
        Script script(w);
        script.loop = [](Script &s, int i) {
            EditWithTyping(s, i);
            Summary(s);
            PlotWithCursor(s, i);
            FileInformation(s);
            Opponents(s, i);
        };
        misses += Report("main screens" + how, "loops", warmup, loops, script.run(warmup, loops, eventLoop));
    }
    {
        BenchWindow w;
        Script script(w);
        script.loop = [](Script &s, int) { FileInformation(s); };
        misses += Report("File Information" + how,
                         "visits",
                         visitWarmup,
                         visits,
                         script.run(visitWarmup, visits, eventLoop));
    }
    return misses == 0 ? 0 : 3;
}
