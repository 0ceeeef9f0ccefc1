// Any bytes as a CSV schedule: a refusal says why and where, a season it accepts is one the
// team file holds, and its export reads back as itself.
#include "ScheduleCheck.h"
#include "exchange/CsvReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    CheckOutcome(ReadCsvSchedule(bytes));
    return 0;
}
