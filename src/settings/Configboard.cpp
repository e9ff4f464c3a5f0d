/*
 * Exports a resource through a TQuorrel made for that one call.
 */
#include "settings/Configboard.h"

#include "generate/Quorrel.h"

bool TConfigBoard::ExportResource(const std::string& file, const std::string& resourceName, std::string* failure) {
    return TQuorrel().ExportResource(file, resourceName, failure);
}
