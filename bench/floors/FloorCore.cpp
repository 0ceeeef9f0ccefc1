// The floor of a text output: a QCoreApplication that writes one line and ends.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "Team Results Summary\n";
    return 0;
}
