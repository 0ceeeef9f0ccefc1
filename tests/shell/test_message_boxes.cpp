#include "shell/QtPrompter.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>

// The program's message boxes: every button answers its own access key.
class TestMessageBoxes : public QObject
{
    Q_OBJECT
private slots:
    void everyButtonHasItsAccessKey_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("OK") << int(PromptButtons::Ok) << QStringList {"&OK"};
        QTest::newRow("OK, Cancel") << int(PromptButtons::OkCancel) << QStringList {"&OK", "&Cancel"};
        QTest::newRow("Yes, No, Cancel") << int(PromptButtons::YesNoCancel) << QStringList {"&Yes", "&No", "&Cancel"};
        QTest::newRow("Retry, Cancel") << int(PromptButtons::RetryCancel) << QStringList {"&Retry", "&Cancel"};
    }
    void everyButtonHasItsAccessKey()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, captions);
        QWidget owner;
        ProgramMessageBox box(&owner,
                              QStringLiteral("Do you want to save the current file before you exit?"),
                              QStringLiteral("Exit Scorewell"),
                              static_cast<PromptButtons>(buttons),
                              PromptIcon::Question);
        QStringList shown;
        QSet<int> keys;
        for (QAbstractButton *b : box.buttons()) {
            shown << b->text();
            // Alt and the underlined letter press the button, and no two buttons share one.
            const QKeySequence key = b->shortcut();
            QVERIFY2(!key.isEmpty(), qPrintable(b->text()));
            QCOMPARE(key, QKeySequence::mnemonic(b->text()));
            QCOMPARE(key[0].keyboardModifiers(), Qt::AltModifier);
            keys.insert(key[0].toCombined());
        }
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()), QSet<QString>(captions.begin(), captions.end()));
        QCOMPARE(keys.size(), captions.size());
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"
