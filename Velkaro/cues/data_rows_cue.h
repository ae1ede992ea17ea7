#pragma once

#include "Velkaro/cues/cue_player.h"
#include "Velkaro/cues/data_file_rows.h"
#include "Velkaro/cues/screen_cue.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace velkaro {

// How a data file's colours are calibrated while its lines are parsed.
using ColorCalibration = std::function<ui::Color(const ui::Color&)>;

// The player's colour calibration; the player must outlive it.
inline ColorCalibration colorCalibrationOf(const CuePlayer& player) {
    return [&player](const ui::Color& color) { return player.calibratedColor(color, 1); };
}

// A screen cue that lists the rows of its data file: when the cue is calibrated each line the parser
// takes becomes a row, its pictures found in the cue's asset folder. The parser is a plain function of
// a line and the folder's lookup, or of those and the player's colour calibration, returning the row or
// none for a line it does not take.
template <class Row, auto parse>
class DataRowsCue : public ScreenCue {
public:
    using ScreenCue::ScreenCue;

    void calibrateSettings(CuePlayer& player) override {
        Cue::calibrateSettings(player);
        const DataFile file = dataFile();
        if constexpr (std::is_invocable_v<decltype(parse), const QString&, const AssetLookup&>) {
            preparedData = readDataRows<Row>(file.assets, file.rows, parse);
        } else {
            const ColorCalibration color = colorCalibrationOf(player);
            preparedData = readDataRows<Row>(file.assets, file.rows,
                                             [&color](const QString& line, const AssetLookup& assets) { return parse(line, assets, color); });
        }
        didReadRows(player);
    }

    std::vector<Row> preparedData;

protected:
    struct DataFile {
        SettingRead assets, rows;
    };
    // The asset folder and the data file, as the cue's own table reads them.
    virtual DataFile dataFile() const = 0;
    // For a cue that prepares more once its rows are read.
    virtual void didReadRows(CuePlayer&) {}
};

}  // namespace velkaro
