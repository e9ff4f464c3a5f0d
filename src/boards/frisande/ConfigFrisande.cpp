/*
 * Builds the settings with the Frisande's board id and a record head that places the size at
 * offset 0 and the id at 4.
 */
#include "boards/frisande/ConfigFrisande.h"

#include "model/MainBoard.h"

TConfigFrisande::TConfigFrisande() : TConfigBoardRecord(MAINBOARD_FRISANDE, kFrisandeRecordHead) {}
TConfigFrisande::~TConfigFrisande() = default;

std::string TConfigFrisande::ExtraQsfText() { return {}; }
std::string TConfigFrisande::ExtraVerilogText() { return {}; }
bool TConfigFrisande::ExportVerilogIP(const std::string&, std::string*) { return true; }
