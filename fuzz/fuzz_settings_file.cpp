// Any bytes as "team.ini": four entries come out, each one a path the menu can list, and
// what is written back reads as the same four entries.
#include "FuzzCheck.h"
#include "shell/RecentFiles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto entries = ReadSettingsBytes(bytes);
    int used = 0;
    for (const QString &e : entries) {
        FUZZ_CHECK(e.size() <= MaxSettingsEntryBytes);
        for (QChar c : e)
            FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7F);
        used += e.isEmpty() ? 0 : 1;
    }

    const QByteArray written = WriteSettingsBytes(entries);
    const auto again = ReadSettingsBytes(written);
    FUZZ_CHECK(again == entries);
    FUZZ_CHECK(WriteSettingsBytes(again) == written);

    RecentFiles recent;
    recent.load(entries);
    FUZZ_CHECK(recent.RecentCount() == used);
    for (int i = 0; i < RecentFiles::Size; ++i)
        FUZZ_CHECK(recent.caption(i).startsWith(u'&'));
    recent.AddRecentFile(QStringLiteral("/teams/LIONS.fyt"));
    FUZZ_CHECK(recent.RecentFile(0) == QStringLiteral("/teams/LIONS.fyt"));
    FUZZ_CHECK(recent.RecentCount() >= 1 && recent.RecentCount() <= RecentFiles::Size);
    return 0;
}
