#include "shell/WindowTitle.h"

#include <QTest>

class TestWindowTitle : public QObject
{
    Q_OBJECT

private slots:
    void namesTheFileInCapitals_data()
    {
        QTest::addColumn<QString>("fileTitle");
        QTest::addColumn<QString>("caption");
        QTest::newRow("untitled") << "NEW"
                                  << "Scorewell, Current File: NEW";
        QTest::newRow("lower case") << "lions"
                                    << "Scorewell, Current File: LIONS";
        QTest::newRow("extension kept in the title") << "LIONS.Fyt"
                                                     << "Scorewell, Current File: LIONS.FYT";
        QTest::newRow("space") << "my lions"
                               << "Scorewell, Current File: MY LIONS";
    }
    void namesTheFileInCapitals()
    {
        QFETCH(QString, fileTitle);
        QFETCH(QString, caption);
        QCOMPARE(WindowTitleFor(fileTitle), caption);
    }
};

QTEST_APPLESS_MAIN(TestWindowTitle)
#include "test_window_title.moc"
