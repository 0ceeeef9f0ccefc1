#include "SummaryExpected.h"
#include "SummarySeasons.h"
#include "support/ReportRun.h"
#include "support/TestSeasons.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Outcome = ReportRun;

Outcome RunCommand(const QStringList &arguments)
{
    return RunReportProcess(QStringLiteral(SCOREWELL_REPORT_BIN), arguments);
}

QString PageCount(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(60000);
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed();
    return {};
}

} // namespace

class TestSummaryReport : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void printsTheSummaryText()
    {
        const QString file = WriteSeasonFile(m_dir.filePath(QStringLiteral("LIONS.fyt")), SeasonWithoutTies());
        const Outcome o = RunCommand({QStringLiteral("--summary"), file});
        QCOMPARE(o.status, 0);
        QCOMPARE(o.out, ExpectedPrintoutWithoutTies().join(u'\n') + u'\n');
    }

    void printsTheSummaryWithTies()
    {
        const QString file = WriteSeasonFile(m_dir.filePath(QStringLiteral("TIGERS.fyt")), SeasonWithTies());
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QCOMPARE(RunReport({QStringLiteral("--summary"), file}, outStream, errStream), 0);
        QStringList expected = ExpectedPrintoutWithTies();
        expected[4].replace(QLatin1String("NEW"), QLatin1String("TIGERS"));
        QCOMPARE(out, expected.join(u'\n') + u'\n');
        QVERIFY(err.isEmpty());
    }

    void nothingToPrint_data()
    {
        QTest::addColumn<bool>("staleLastGame");
        QTest::addColumn<QString>("message");
        QTest::newRow("no results") << false << "No results found.";
        QTest::newRow("no game results") << true << "No game results found.";
    }
    void nothingToPrint()
    {
        QFETCH(bool, staleLastGame);
        QFETCH(QString, message);
        Season season = SeasonFromText(QStringLiteral("1-? ?-?"));
        if (staleLastGame)
            season.LastResultGame = 2;
        const QString file = WriteSeasonFile(m_dir.filePath(QStringLiteral("EMPTY.fyt")), season);
        const QString pdf = m_dir.filePath(QStringLiteral("empty.pdf"));
        for (const QStringList &args :
             {QStringList {QStringLiteral("--summary"), file},
              QStringList {QStringLiteral("--pdf"), pdf, QStringLiteral("--summary"), file}}) {
            const Outcome o = RunCommand(args);
            QCOMPARE(o.status, 2);
            QVERIFY(o.out.isEmpty());
            QVERIFY2(o.err.contains(message + u'\n'), qPrintable(o.err));
        }
        QVERIFY(!QFile::exists(pdf));
    }

    void unreadableFile()
    {
        const Outcome o = RunCommand({QStringLiteral("--summary"), m_dir.filePath(QStringLiteral("missing.fyt"))});
        QCOMPARE(o.status, 1);
        QVERIFY2(o.err.contains(QLatin1String("File Open Error: ")), qPrintable(o.err));
    }

    void writesAOnePagePdf()
    {
        const QString file = WriteSeasonFile(m_dir.filePath(QStringLiteral("LIONS.fyt")), SeasonWithoutTies());
        const QString pdf = m_dir.filePath(QStringLiteral("summary.pdf"));
        const Outcome o = RunCommand({QStringLiteral("--pdf"), pdf, QStringLiteral("--summary"), file});
        QCOMPARE(o.status, 0);
        QVERIFY(o.out.isEmpty());
        QCOMPARE(PageCount(pdf), QStringLiteral("1"));

        const Outcome bad = RunCommand({QStringLiteral("--pdf"),
                                        m_dir.filePath(QStringLiteral("no/such/folder.pdf")),
                                        QStringLiteral("--summary"),
                                        file});
        QCOMPARE(bad.status, 1);
        const QString expected = QStringLiteral("could not write %1: No such file or directory")
                                         .arg(m_dir.filePath(QStringLiteral("no/such/folder.pdf")));
        QVERIFY2(bad.err.contains(expected), qPrintable(bad.err));
    }
};

QTEST_GUILESS_MAIN(TestSummaryReport)
#include "test_summary_report.moc"
