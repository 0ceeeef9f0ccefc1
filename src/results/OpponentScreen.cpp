#include "results/OpponentScreen.h"

#include "draw/CellPrimitives.h"
#include "results/PrintFrame.h"

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->hide();
    return b;
}
} // namespace

OpponentScreen::OpponentScreen(ProgramState &state, ScreenHost &host)
    : m_state(state)
    , m_host(host)
{
    QWidget *parent = host.canvasWidget();

    opp_list = new QListWidget(parent);
    opp_list->setObjectName(QStringLiteral("opp_list"));
    opp_list->setSelectionMode(QAbstractItemView::SingleSelection);
    StyleControl(opp_list, -1, -1, QStringLiteral("Arial"), 0.9 * host.baseFontSize());
    opp_list->hide();
    host.placeControl(opp_list, 232, 105, 176, 140);

    opp_ok = MakeButton(parent, "opp_ok", QStringLiteral("&OK"));
    host.placeControl(opp_ok, 248, 252, 64, 21);
    opp_done = MakeButton(parent, "opp_done", QStringLiteral("&Cancel"));
    host.placeControl(opp_done, 328, 252, 64, 21);
    // The tops of these two follow the number of games shown; set on entry.
    opp_print = MakeButton(parent, "opp_print", QStringLiteral("&Print"));
    host.placeControl(opp_print, 348, 0, 64, 21);
    opp_done1 = MakeButton(parent, "opp_done1", QStringLiteral("&OK"));
    host.placeControl(opp_done1, 228, 0, 64, 21);

    opp_scroll = new QScrollBar(Qt::Vertical, parent);
    opp_scroll->setObjectName(QStringLiteral("opp_scroll"));
    opp_scroll->setMinimum(1);
    opp_scroll->setSingleStep(1);
    opp_scroll->setPageStep(1);
    opp_scroll->hide();
    host.placeControl(opp_scroll, 496, 56, 12, 154);

    connect(opp_ok, &QPushButton::clicked, this, [this] { ShowOpponentResults(); });
    connect(opp_list, &QListWidget::itemDoubleClicked, this, [this] { ShowOpponentResults(); });
    connect(opp_done, &QPushButton::clicked, this, [this] { closeChoice(); });
    connect(opp_done1, &QPushButton::clicked, this, [this] { backToChoice(); });
    connect(opp_print, &QPushButton::clicked, this, [this] { PrintResults(); });
    connect(opp_scroll, &QScrollBar::valueChanged, this, [this](int value) { ScrollOpponentGames(value); });
}

void OpponentScreen::enter()
{
    m_state.window.CurrentScreen = ScreenCode::OpponentChoice;
    if (BuildOpponentChoice(m_state.season, m_choice) == 0) {
        m_host.prompter().message(QStringLiteral("No opponents found."),
                                  QStringLiteral("No results possible."),
                                  PromptButtons::Ok,
                                  PromptIcon::None);
        m_host.ReturnToIdle();
        return;
    }
    ShowOpponentChoice();
}

void OpponentScreen::ShowOpponentChoice()
{
    m_state.window.CurrentScreen = ScreenCode::OpponentChoice;
    opp_list->clear();
    opp_list->addItems(OpponentListNames(m_choice));
    opp_list->setCurrentRow(m_choice.ChosenOpponentIndex - 1);
    opp_list->show();
    opp_ok->show();
    opp_done->show();
    opp_list->setFocus();
}

void OpponentScreen::ShowOpponentResults()
{
    // A list with its selection taken away (Ctrl+click) keeps the opponent chosen last.
    if (opp_list->currentRow() >= 0 && opp_list->currentItem()->isSelected())
        m_choice.ChosenOpponentIndex = opp_list->currentRow() + 1;
    m_choice.ChosenOpponent = OpponentAt(m_choice, m_choice.ChosenOpponentIndex);

    m_state.window.CurrentScreen = ScreenCode::OpponentResults;
    opp_list->hide();
    opp_done->hide();
    opp_ok->hide();

    ComputeOpponentResults(m_state.season, m_choice.ChosenOpponent, m_results);
    if (m_results.OppGameCount > OpponentResults::OppWindowRows) {
        // The setup itself must not scroll: the rows are drawn by the repaint below.
        const QSignalBlocker blocker(opp_scroll);
        opp_scroll->setMaximum(m_results.OppGameCount);
        opp_scroll->setValue(1);
        opp_scroll->show();
    }
    const double top = (m_results.windowRows() + 9.75) * CellHeight;
    m_host.placeControl(opp_print, 348, top, 64, 21);
    m_host.placeControl(opp_done1, 228, top, 64, 21);
    opp_print->show();
    opp_done1->show();
    m_host.RepaintNow();
}

void OpponentScreen::ScrollOpponentGames(int value)
{
    if (m_state.window.CurrentScreen != ScreenCode::OpponentResults)
        return;
    SetOpponentWindowTop(m_results, value);
    // Only the game window changes; the panel and the summary stay as they are.
    DrawOpponentGameRows(m_host.canvas(), m_state.season, m_results, m_host.baseFontSize());
    const CanvasArea area = OpponentGameWindowArea(m_results);
    m_host.showCanvasArea(area.x1, area.y1, area.x2, area.y2);
}

void OpponentScreen::PrintResults()
{
    PrintServices services {m_host.prompter(), m_host.printers(), [this](bool busy) { m_host.setBusy(busy); }};
    RunPrintout(services, QStringLiteral("opponent"), [this](PrinterPage &page) {
        return PrintOpponentResults(page, m_state.season, m_state.file.FileTitle, m_results, m_state.ResultsTitle);
    });
}

void OpponentScreen::closeChoice()
{
    opp_done->hide();
    opp_ok->hide();
    opp_list->hide();
    m_host.ReturnToIdle();
}

void OpponentScreen::backToChoice()
{
    opp_done1->hide();
    opp_print->hide();
    opp_scroll->hide();
    ClearBox(m_host.canvas(), 1, 15, 25, 50);
    ShowOpponentChoice();
    m_host.RepaintNow();
}

void OpponentScreen::paint(Canvas &canvas)
{
    if (m_state.window.CurrentScreen == ScreenCode::OpponentResults)
        paintResults(canvas);
    else
        paintChoice(canvas);
}

void OpponentScreen::hideControls()
{
    for (QWidget *control :
         std::initializer_list<QWidget *> {opp_list, opp_ok, opp_done, opp_done1, opp_print, opp_scroll})
        control->hide();
}

void OpponentScreen::paintChoice(Canvas &canvas)
{
    DrawOpponentChoice(canvas);
}

void OpponentScreen::paintResults(Canvas &canvas)
{
    DrawOpponentResults(canvas,
                        m_state.season,
                        m_results,
                        m_choice.ChosenOpponent,
                        m_state.ResultsTitle,
                        m_host.baseFontSize());
}
