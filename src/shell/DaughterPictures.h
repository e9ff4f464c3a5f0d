#pragma once
// The picture of each daughter card, by card id.
#include <string>

// The picture resource of card `cardId` (0 to 88); "" for the ids without a
// picture and for every id outside 0 to 88.
std::string DaughterPictureName(int cardId);
