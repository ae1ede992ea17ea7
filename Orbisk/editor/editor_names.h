#pragma once

#include <QLatin1String>

namespace orbisk::editor {

// Notifications between the panes of a document window (posted without object or user info).
inline constexpr QLatin1String didChangeScene{"DidChangeScene"};
inline constexpr QLatin1String didChangeGroups{"DidChangeGroups"};
inline constexpr QLatin1String didChangeSelectedCue{"DidChangeSelectedCue"};
inline constexpr QLatin1String didChangeSelectedGroupSetting{"DidChangeSelectedGroupSetting"};
inline constexpr QLatin1String didChangeEditingTableData{"DidChangeEditingTableData"};
inline constexpr QLatin1String didUpdateUndoStatus{"DidUpdateUndoStatus"};

// Pasteboard types of drags into the outline.
inline constexpr QLatin1String addCueType{"com.brightloom.add.cue"};
inline constexpr QLatin1String addRecipeType{"com.brightloom.add.recipe"};
inline constexpr QLatin1String addUrlType{"com.brightloom.add.url"};
inline constexpr QLatin1String moveCueType{"com.brightloom.move.cue"};
inline constexpr QLatin1String dataRowType{"Orbisk3DataRow"};
inline constexpr QLatin1String orderIndexSetType{"OrbiskOrderIndexSetType"};

// Window texts.
inline constexpr QLatin1String untitledTitle{"Untitled"};
inline constexpr QLatin1String untitledScene{"Untitled Scene"};
inline constexpr QLatin1String projectPanelTitle{"VKO Scene Project"};
inline constexpr QLatin1String scenePanelTitle{"VKO Scene"};
inline constexpr QLatin1String instructionsPanelTitle{"Instructions"};
inline constexpr QLatin1String newSceneName{"New Scene"};
inline constexpr QLatin1String modifiedQuestion{" is modified. Would you like to save the file before creating new scene?"};
inline constexpr QLatin1String sceneDataHeader{"SCENE DATA"};
inline constexpr QLatin1String windowFrameAutosave{"Main Window Frame"};

// Preferences naming the applications that open a setting's text and image files, and their defaults.
inline constexpr QLatin1String textFileApplicationKey{"TextFileApplication"};
inline constexpr QLatin1String imageFileApplicationKey{"ImageFileApplication"};
inline constexpr QLatin1String textFileApplicationDefault{"/Applications/TextEdit.app"};
inline constexpr QLatin1String imageFileApplicationDefault{"/Applications/Preview.app"};

}  // namespace orbisk::editor
