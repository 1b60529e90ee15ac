#pragma once

#include <vector>

namespace kinora::testing {

/// One of the shared controls, loaded into a page that counts its activations: `control` adds one
/// to the page's `taps` each time it is activated, and `target` is the item that a finger lands on
/// and that the keyboard focuses.
struct TappableControl {
    const char* kind;
    const char* control;
    const char* target;
};

/// Every kind of tappable shared control, once.
inline const std::vector<TappableControl> kTappableControls = {
    {"button", "PrimaryButton { label: 'Start'; action: function() { page.taps += 1 } }", "primary-button"},
    {"icon button", "CircleIconButton { icon: 'assets/icon_info.svg'; onTapped: page.taps += 1 }", "circle-icon-button"},
    {"text button", "FlatTextButton { label: 'Confirm'; action: function() { page.taps += 1 } }", "flat-text-button"},
    {"bar button", "WorkoutBottomButton { objectName: 'bar'; width: 390; label: 'GET STARTED'; onActivated: page.taps += 1 }",
     "bar-button"},
    {"answer button", "CustomRectableButton { width: 120; height: 48; text: '20 min'; onTapped: page.taps += 1 }",
     "custom-rectable-button"},
    {"tile", "RoundedContainer { objectName: 'tile'; width: 200; height: 100; tappable: true; onTapped: page.taps += 1 }",
     "tile"},
    {"expandable tile",
     "ExpandedTile { width: 390; title: Component { Text { text: 'Time' } }\n"
     "content: Component { Item { height: 40 } } onTapped: page.taps += 1 }",
     "expanded-tile-header"},
    {"picture tile",
     "DirectoryEntry { objectName: 'entry'; picture: ''; highlightColor: 'red'; name: 'Assessments'; onTapped: page.taps += 1 }",
     "entry"},
    {"check tile", "CircleCheckboxListTile { width: 300; title: 'Band'; onToggled: page.taps += 1 }", "circle-checkbox"},
    {"list row", "ListItemExercise { width: 340; name: 'Squat'; onInfoTapped: page.taps += 1 }", "list-item-exercise-info"},
    {"see all", "SeeAllButton { objectName: 'see-all'; onClicked: page.taps += 1 }", "see-all"},
};

}  // namespace kinora::testing
