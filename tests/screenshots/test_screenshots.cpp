#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The share of pixels of two pictures of one size that differ by more than the few levels a
// picture loses when its colours are reduced for the repository.
double Differing(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d = std::max({std::abs(qRed(p[col]) - qRed(q[col])),
                                    std::abs(qGreen(p[col]) - qGreen(q[col])),
                                    std::abs(qBlue(p[col]) - qBlue(q[col]))});
            if (d > 48)
                ++differing;
        }
    }
    return double(differing) / (qint64(x.width()) * x.height());
}

// The pictures a document shows, by file name.
QStringList Shown(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression img(QStringLiteral("<img src=\"(?:help/)?images/([^\"]+)\""));
    QStringList names;
    const QString text = QString::fromUtf8(f.readAll());
    for (auto m = img.globalMatch(text); m.hasNext();)
        names << m.next().captured(1);
    names.sort();
    return names;
}

} // namespace

// The pictures of the help document and the README: the script that makes them still works,
// and the committed ones still show the screens as they are.
class TestScreenshots : public QObject
{
    Q_OBJECT
private slots:
    void picturesMatchTheScreens()
    {
        QTemporaryDir dir;
        QProcess tool;
        tool.start(QStringLiteral(SCOREWELL_SCREENSHOTS), {dir.path()});
        QVERIFY(tool.waitForFinished(120000));
        QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());

        const QDir fresh(dir.path());
        const QDir committed(QStringLiteral(SCOREWELL_PICTURES));
        const QStringList made = fresh.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(made.size(), 9);
        QCOMPARE(committed.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name), made);
        for (const QString &name : made) {
            const QImage now(fresh.filePath(name));
            const QImage kept(committed.filePath(name));
            QCOMPARE(now.size(), QSize(1920, 1080));
            QCOMPARE(kept.size(), now.size());
            const double share = Differing(now, kept);
            // A moved word is some thousand pixels; colour reduction alone changes next to none.
            QVERIFY2(share < 0.0005,
                     qPrintable(
                             QStringLiteral("help/images/%1 no longer shows the screen (%2 per mille of it differs): "
                                            "run scripts/screenshots")
                                     .arg(name)
                                     .arg(1000 * share, 0, 'f', 1)));
        }

        // The help document and the README show every one of them, and no other.
        QCOMPARE(Shown(QStringLiteral(SCOREWELL_SOURCE "/help/team.html")), made);
        QCOMPARE(Shown(QStringLiteral(SCOREWELL_SOURCE "/README.md")), made);
    }
};

QTEST_GUILESS_MAIN(TestScreenshots)
#include "test_screenshots.moc"
