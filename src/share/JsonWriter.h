#pragma once

#include <vector>
#include <QByteArray>
#include <QString>

// Writes one JSON document straight into its bytes, members in the order given. A container
// opened as Lines puts each of its members on a line of its own, indented one space a level;
// one opened Inline keeps them on its line, ", " between them. Every member is written
// "name": value. Texts are UTF-8 with the escapes JSON requires; numbers are JSON numbers,
// the shortest that read back as the same double (a whole number without a fraction).
class JsonWriter
{
public:
    enum Layout { Inline, Lines };

    explicit JsonWriter(qsizetype expectedSize = 0);

    void beginObject(Layout layout = Inline);
    void endObject();
    void beginArray(Layout layout = Inline);
    void endArray();
    // The name of the next member of the open object.
    void name(const char *name);

    void value(int number);
    void value(long long number);
    void value(double number);
    void value(bool truth);
    void value(const QString &text);
    void null();
    // A member whose value is one of the above.
    template<typename T>
    void member(const char *memberName, const T &v)
    {
        name(memberName);
        value(v);
    }

    // The document; the writer is left empty.
    QByteArray take();

private:
    struct Level
    {
        Layout layout;
        bool empty;
    };
    // Before a value: the separator after the member before it, or its place on a new line.
    void beforeValue();
    void open(char bracket, Layout layout);
    void close(char bracket);

    QByteArray m_out;
    std::vector<Level> m_levels;
    bool m_afterName = false;
};

// The "won", "lost" and "tied" members of a record of games, in an object left open for more.
inline void WonLostTiedMembers(JsonWriter &w, int won, int lost, int tied)
{
    w.member("won", won);
    w.member("lost", lost);
    w.member("tied", tied);
}
