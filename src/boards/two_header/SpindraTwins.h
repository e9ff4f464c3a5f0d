#pragma once
// The Spindra and the Ketterin: one board in two versions. Both are a table
// of the two-header family (boards/two_header/GpioPairBoard.h) built here from what
// they share (check boxes, groups, the HPS list, the panel's pattern) and a
// version's own data: device, switch and header locations, the texts of its
// panel and what it has beyond the other (the Ketterin's HDMI transmitter).
#include <cstdint>
#include <vector>

#include "boards/kit/IoStandards.h"
#include "boards/two_header/GpioPairBoard.h"

namespace spindra {

// The groups both versions have, with the same locations.
std::vector<kit::TPinRow> AdcRows();
std::vector<kit::TPinRow> ArduinoRows();
std::vector<kit::TPinRow> ClockRows();
std::vector<kit::TPinRow> HpsRows();
std::vector<kit::TPinRow> KeyRows();
std::vector<kit::TPinRow> LedRows();

}  // namespace spindra

// What one version has of its own.
template <class R>
struct TSpindraVersion {
    uint8_t boardId;
    void (*build)(TMainBoard*, const R*);
    kit::TDeviceRow device;
    const char* switchLocations;
    const char* const* headerLocations;
    // Check boxes after "ADC" and groups after "CLOCK" that only this version has.
    std::vector<panelkit::TTableFlag<R>> extraFlags;
    std::vector<TGpioPairGroup<R>> extraGroups;
    std::vector<const char*> arduinoOutlines;
    const char* boardFolder;  // also the default project name
    const char* formCaption;
    const char* title;
    const char* picture;
    bool chipLogo;
    int pictureHeight;
};

template <class R>
TGpioPairBoard<R> SpindraVersionBoard(const TSpindraVersion<R>& v) {
    std::vector<panelkit::TTableFlag<R>> flags = {
        {&R::bClock, "CLOCK", "OSC", {"OSC"}},          {&R::bLed, "LED x 8", "LED", {"LED"}},
        {&R::bKey, "Button x 2", "Button", {"Button"}}, {&R::bSwitch, "Switch x 4", "Switch", {"Switch"}},
        {&R::bAdc, "ADC 2x5 Header", "ADC", {"ADC"}},
    };
    flags.insert(flags.end(), v.extraFlags.begin(), v.extraFlags.end());
    flags.push_back({&R::bHps, "HPS", "HPS", {"HPS"}, panelkit::TOutlinePen::Solid, false});
    flags.push_back({&R::bArduino, "Arduino Header", "Arduino", v.arduinoOutlines});

    std::vector<TGpioPairGroup<R>> groups = {
        {"ADC", {&R::bAdc}, spindra::AdcRows()},
        {"ARDUINO", {&R::bArduino}, spindra::ArduinoRows()},
        {"CLOCK", {&R::bClock}, spindra::ClockRows()},
    };
    groups.insert(groups.end(), v.extraGroups.begin(), v.extraGroups.end());
    groups.push_back({"HPS", {&R::bHps}, spindra::HpsRows()});
    groups.push_back({"KEY", {&R::bKey}, spindra::KeyRows()});
    groups.push_back({"LED", {&R::bLed}, spindra::LedRows()});
    groups.push_back({"SW", {&R::bSwitch}, {{"SW[0..3]", v.switchLocations, iostd::IN, iostd::LVTTL}}});

    TGpioPairBoard<R> b{v.boardId,         v.build, v.device,  flags,         groups,
                        v.headerLocations, nullptr, nullptr,   v.boardFolder, v.boardFolder,
                        v.formCaption,     v.title, v.picture, 840,           452};
    b.templatePanel = true;
    b.penWidth = 3;
    b.hpsFlag = &R::bHps;
    b.eightyPinPair = false;
    b.headerDescriptionName = "GPIO";
    b.chipLogo = v.chipLogo;
    b.fixedOutlines = {"Tarvel23"};
    b.boardPanelName = "Panel1";
    b.pictureWidth = 400;
    b.pictureHeight = v.pictureHeight;
    return b;
}
