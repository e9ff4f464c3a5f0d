/*
 * Passes the Lavenrod's board id to the shared record base and answers the generation slots with
 * nothing to add.
 */
#include "boards/lavenrod/ConfigLavenrod.h"

#include "model/MainBoard.h"

TConfigLavenrod::TConfigLavenrod() : TConfigBoardRecord(MAINBOARD_LAVENROD) {}
TConfigLavenrod::~TConfigLavenrod() = default;

std::string TConfigLavenrod::ExtraQsfText() { return {}; }
std::string TConfigLavenrod::ExtraVerilogText() { return {}; }
// Having nothing to export counts as success, so `failure` stays untouched.
bool TConfigLavenrod::ExportVerilogIP(const std::string&, std::string*) { return true; }
