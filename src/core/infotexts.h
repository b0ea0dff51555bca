#pragma once
// The content tables of the information window: descriptions, histories and
// subject notes by family of rows. A new family adds its tables here and to
// the lists in subjectrows.cpp.
#include "subjectrows.h"

#include <vector>

namespace tw::info {

const std::vector<SubjectText>& landUnitTexts();
const std::vector<SubjectNote>& landUnitNotes();

} // namespace tw::info
