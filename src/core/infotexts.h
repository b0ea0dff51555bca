#pragma once
// The content tables of the information window: descriptions, histories and
// subject notes by family of rows. A new family adds its tables here and to
// the lists in subjectcontent.cpp.
#include "subjectrows.h"

#include <vector>

namespace tw::info {

const std::vector<SubjectText>& landUnitTexts();
const std::vector<SubjectNote>& landUnitNotes();
// Boats and ships, Villager, Priest, walls, Watch Tower.
const std::vector<SubjectText>& seaAndSpecialTexts();
// Buildings and the Sentry, Guard and Ballista Towers; the buildings' notes
// (deposit note, second paragraph, farm upgrade note).
const std::vector<SubjectText>& buildingTexts();
const std::vector<SubjectNote>& buildingNotes();
// The forty technologies (histories only).
const std::vector<SubjectText>& technologyTexts();
// The Rise of Rome subjects and the ages; their notes (upgrade notes, the
// population example, the martyrdom instructions, the characterisations).
const std::vector<SubjectText>& romeAndAgeTexts();
const std::vector<SubjectNote>& romeAndAgeNotes();
// The heroes' and cheat units' own notes (the land-and-sea note).
const std::vector<SubjectNote>& heroCheatNotes();

} // namespace tw::info
