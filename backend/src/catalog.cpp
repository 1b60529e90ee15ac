/*
 * Finds catalog entries by id: through the map for assessments, by a linear scan from the front
 * for the other kinds. A miss gives nullptr; a hit points into the catalog's own container, so
 * adding to that vector can leave the pointer dangling.
 */
#include "catalog.h"

#include <algorithm>

namespace kinora::backend {

const Assessment* Catalog::assessment(int id) const {
    const auto it = assessments.find(id);
    return it == assessments.end() ? nullptr : &it->second;
}

const Exercise* Catalog::exercise(int id) const {
    for (const auto& e : exercises)
        if (e.id == id) return &e;
    return nullptr;
}

const WorkoutTemplate* Catalog::workoutTemplate(int id) const {
    for (const auto& t : templates)
        if (t.id == id) return &t;
    return nullptr;
}

const Equipment* Catalog::equipmentById(int id) const {
    for (const auto& e : equipment)
        if (e.id == id) return &e;
    return nullptr;
}

const BodySegment* Catalog::bodySegment(int id) const {
    for (const auto& s : bodySegments)
        if (s.id == id) return &s;
    return nullptr;
}

const SampleUser* Catalog::sampleUser(const std::string& userId) const {
    for (const auto& u : sampleUsers)
        if (u.userId == userId) return &u;
    return nullptr;
}

void extendTemplates(Catalog& catalog, int count) {
    const std::size_t seeded = catalog.templates.size();
    if (seeded == 0) return;
    int nextId = 0;
    // The list is in display order, so the highest id can be anywhere in it.
    for (const auto& t : catalog.templates) nextId = std::max(nextId, t.id + 1);
    for (std::size_t i = seeded; i < static_cast<std::size_t>(count); ++i) {
        WorkoutTemplate copy = catalog.templates[i % seeded];
        copy.id = nextId++;
        // With three seeded templates, index 3 copies the first with the suffix " 2" and index 6
        // copies it again with " 3".
        copy.name += " " + std::to_string(i / seeded + 1);
        catalog.templates.push_back(std::move(copy));
    }
}

} // namespace kinora::backend
