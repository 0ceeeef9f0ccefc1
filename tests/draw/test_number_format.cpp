#include "draw/NumberFormat.h"

#include <QTest>

class TestNumberFormat : public QObject
{
    Q_OBJECT
private slots:
    void formats_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("half up three places") << 0.5 << "(0.##0)"
                                              << "(0.500)";
        QTest::newRow("one") << 1.0 << "(0.##0)"
                             << "(1.000)";
        QTest::newRow("two thirds") << 2.0 / 3.0 << "(0.##0)"
                                    << "(0.667)";
        QTest::newRow("exact half away from zero") << 0.0625 << "(0.##0)"
                                                   << "(0.063)";
        QTest::newRow("just below a half stays down") << 0.0624999 << "(0.##0)"
                                                      << "(0.062)";
        QTest::newRow("zero fraction") << 0.0 << "(0.##0)"
                                       << "(0.000)";
        QTest::newRow("two spaces #00") << 0.5 << "  (0.#00)"
                                        << "  (0.500)";
        QTest::newRow("one space") << 0.25 << " (0.##0)"
                                   << " (0.250)";
        QTest::newRow("one decimal exact half") << 21.25 << "##0.0"
                                                << "21.3";
        QTest::newRow("one decimal zero") << 0.0 << "##0.0"
                                          << "0.0";
        QTest::newRow("trailing space") << 7.0 / 3.0 << "##0.0 "
                                        << "2.3 ";
        QTest::newRow("negative one decimal") << -2.25 << "##0.0"
                                              << "-2.3";
        QTest::newRow("integer") << 12.0 << "##0"
                                 << "12";
        QTest::newRow("integer zero") << 0.0 << "##0"
                                      << "0";
        QTest::newRow("integer #0 zero") << 0.0 << "#0"
                                         << "0";
        QTest::newRow("integer rounds half away") << 2.5 << "##0"
                                                  << "3";
        QTest::newRow("negative integer") << -3.0 << "##0"
                                          << "-3";
        QTest::newRow("negative half away") << -2.5 << "##0"
                                            << "-3";
        QTest::newRow("negative to zero has no sign") << -0.2 << "##0"
                                                      << "0";
        QTest::newRow("leading space") << 4.0 << " #0"
                                       << " 4";
        QTest::newRow("closing paren") << 9.0 << "#0)"
                                       << "9)";
        QTest::newRow("hashes only") << 123.0 << "###"
                                     << "123";
        QTest::newRow("hashes only zero prints nothing") << 0.0 << "###"
                                                         << "";
        QTest::newRow("number and space") << 3.0 << "## "
                                          << "3 ";
        QTest::newRow("recent item") << 1.0 << "# "
                                     << "1 ";
        QTest::newRow("score dash") << 21.0 << "##0-"
                                    << "21-";
        QTest::newRow("plain fraction") << 2.0 / 3.0 << "0.##0"
                                        << "0.667";
        QTest::newRow("plain fraction one") << 1.0 << "0.##0"
                                            << "1.000";
        QTest::newRow("quotient half rounds up") << 41.0 / 80.0 << "(0.##0)"
                                                 << "(0.513)";
        QTest::newRow("average half rounds up") << 41.0 / 20.0 << "##0.0"
                                                << "2.1";
        QTest::newRow("small average half") << 3.0 / 20.0 << "##0.0"
                                            << "0.2";
        QTest::newRow("large value") << 123456.0 << "##0"
                                     << "123456";
        QTest::newRow("tiny value") << 1e-9 << "0.##0"
                                    << "0.000";
        QTest::newRow("carry into integer") << 0.9996 << "0.##0"
                                            << "1.000";
    }
    void formats()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(FormatNumber(value, pattern), expected);
    }

    void strReal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("quarter") << 0.25 << " .25";
        QTest::newRow("one and a half") << 1.5 << " 1.5";
        QTest::newRow("minus five") << -5.0 << "-5";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("minus fifth") << -0.2 << "-.2";
        QTest::newRow("rounded noise") << RoundToHundredths(12.000000000000002) << " 12";
        QTest::newRow("point three") << RoundToHundredths(0.30000000000000004) << " .3";
    }
    void strReal()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(StrReal(value), expected);
    }

    void strNumber()
    {
        QCOMPARE(StrNumber(12), QStringLiteral(" 12"));
        QCOMPARE(StrNumber(0), QStringLiteral(" 0"));
        QCOMPARE(StrNumber(-3), QStringLiteral("-3"));
    }
};

QTEST_APPLESS_MAIN(TestNumberFormat)
#include "test_number_format.moc"
