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

// The look and mode the player prepares its scene in, for a parser that draws pictures.
struct RowLook {
    Appearance look = Appearance::os16;
    bool dark = false;
};

// A screen cue that lists the rows of its data file: when the cue is calibrated each line the parser
// takes becomes a row, its pictures found in the cue's asset folder. The parser is a plain function of
// a line and the folder's lookup, or of those and either the player's colour calibration or the look
// its pictures are drawn in, returning the row or none for a line it does not take.
template <class Row, auto parse>
class DataRowsCue : public ScreenCue {
public:
    using ScreenCue::ScreenCue;

    void calibrateSettings(CuePlayer& player) override {
        Cue::calibrateSettings(player);
        const DataFile file = dataFile();
        const auto read = [&file](const auto& parseLine) { return readDataRows<Row>(file.assets, file.rows, parseLine, file.needsFolder); };
        if constexpr (std::is_invocable_v<decltype(parse), const QString&, const AssetLookup&>) {
            preparedData = read(parse);
        } else if constexpr (std::is_invocable_v<decltype(parse), const QString&, const AssetLookup&, const RowLook&>) {
            const RowLook drawn{player.appearance(), player.isDarkMode()};
            preparedData = read([&drawn](const QString& line, const AssetLookup& assets) { return parse(line, assets, drawn); });
        } else {
            const ColorCalibration color = colorCalibrationOf(player);
            preparedData = read([&color](const QString& line, const AssetLookup& assets) { return parse(line, assets, color); });
        }
        didReadRows(player);
    }

    std::vector<Row> preparedData;

protected:
    struct DataFile {
        SettingRead assets, rows;
        // False for rows that read without an asset folder, finding no files.
        bool needsFolder = true;
    };
    // The asset folder and the data file, as the cue's own table reads them.
    virtual DataFile dataFile() const = 0;
    // For a cue that prepares more once its rows are read.
    virtual void didReadRows(CuePlayer&) {}
};

}  // namespace velkaro
