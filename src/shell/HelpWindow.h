#pragma once

#include <QStringList>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The program's own help viewer: the help document in a text browser with its links,
// Back, Forward and Contents.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *owner);

    // Shows `documentPath` at its contents section; an empty path means the document was not
    // found in any of `searched`, and the window says so.
    void showContents(const QString &documentPath, const QStringList &searched);

    QTextBrowser *browser() const { return m_browser; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Pictures wider than the page are shown narrower, in proportion, so the page never needs
    // sideways scrolling; at most their own size.
    void fitPictures();

    QTextBrowser *m_browser = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_forward = nullptr;
    QToolButton *m_contents = nullptr;
    QString m_documentPath;
};
