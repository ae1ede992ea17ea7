// A project's keyed archive holding one table of many different texts (the data rows of a script or a
// contact list), written as the editor saves it: 3,000 and 300,000 rows of two texts each (target for
// 300,000 rows: a few seconds).
#include "platform/foundation/keyed_archive.h"

#include <benchmark/benchmark.h>

namespace {

class Table : public foundation::Coding {
public:
    explicit Table(int rowCount) {
        rows_.reserve(rowCount);
        for (int row = 0; row < rowCount; ++row)
            rows_.append({QStringLiteral("Name %1").arg(row), QStringLiteral("A line of its own, number %1").arg(row)});
    }
    QString archiveClassName() const override { return QStringLiteral("TableDataSetting"); }
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override { coder.encodeStringListList(QStringLiteral("dataList"), rows_); }

private:
    QList<QStringList> rows_;
};

void BM_TableArchive(benchmark::State& state) {
    const auto table = std::make_shared<Table>(int(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state) bytes = foundation::KeyedArchiver::archivedData(table).size();
    state.counters["rows"] = double(state.range(0));
    state.counters["archive_mb"] = double(bytes) / (1024 * 1024);
}
BENCHMARK(BM_TableArchive)->Arg(3000)->Arg(300000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
