#include "catalog.h"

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

} // namespace kinora::backend
