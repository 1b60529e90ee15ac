/*
 * Turns stored assessment answers into scores, coloured body flags and exercise suggestions, and
 * builds timed workouts from a pool of exercises. Answers pass through scoreAnswer into
 * latestResults, whose map of results by assessment id feeds the overall score, the flags and,
 * through the flags, the prescriptions. Workout generation takes a separate path: it picks
 * exercises with a seeded generator, gives the warm-up and cool-down fixed times, and then fits
 * the circuit to the time left. Nothing here keeps state between calls, so the same input gives
 * the same output.
 */
#include "derive.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

namespace kinora::backend {

namespace {

// Both bounds are inclusive: exactly 0.7 is green and exactly 0.4 is yellow. The green bound also
// decides which single results prescriptions quotes as reasons.
constexpr double kGreenFrom = 0.7;
constexpr double kYellowFrom = 0.4;

template <class C, class T> bool contains(const C& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::optional<double> parseFraction(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "0.5x" stops before the end and is refused. The finite
    // check matters because from_chars also accepts "nan", which would slip past both range
    // comparisons.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0 || value > 1.0) return std::nullopt;
    return value;
}

// splitmix64: small, fast and the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    template <class T> void shuffle(std::vector<T>& items) {
        // Fisher-Yates from the back: place i - 1 swaps with one of the first i places, itself
        // included. std::shuffle would not do here, as its order for the same random numbers may
        // differ between standard libraries.
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[next() % i]);
    }

private:
    std::uint64_t state_;
};

struct Timing {
    int work;
    int rest;
};

// Usual seconds of work and rest for a focus. An empty modality equals neither name and so gets
// the last pair. In a finished workout only the rest survives unchanged; fitCircuit treats the
// work time as a preference.
Timing mainTiming(const std::optional<std::string>& modality) {
    if (modality == "Cardio") return {30, 15};
    if (modality == "Mobility") return {45, 15};
    return {40, 20};
}

constexpr int kMinWork = 20;
constexpr int kMaxWork = 120;
constexpr int kMaxRounds = 12;

// Rounds and work seconds of the circuit that fill the seconds left by the warm-up and cool-down:
// among the choices within 2 % of them, the one whose work time is nearest the focus's usual one;
// when none is that close, the closest.
void fitCircuit(GeneratedBlock& circuit, int seconds, int usualWork) {
    struct Fit {
        int rounds, work, error;
    };
    // Must be at least 1, since it is a divisor below; generateWorkout gives up before this point
    // when the circuit has no exercises.
    const int count = static_cast<int>(circuit.entries.size());
    int restPerRound = 0;
    for (const auto& slot : circuit.entries) restPerRound += slot.rest;
    // Whole seconds, so anything under 50 would round down to 0; the floor of 1 second keeps a
    // near match acceptable.
    const int tolerance = std::max(seconds / 50, 1);
    const auto preferable = [&](const Fit& a, const Fit& b) {
        const bool aFits = a.error <= tolerance;
        const bool bFits = b.error <= tolerance;
        if (aFits != bFits) return aFits;
        if (aFits) return std::abs(a.work - usualWork) < std::abs(b.work - usualWork);
        return a.error < b.error;
    };
    // The largest possible error makes this starting value lose to the first real candidate. Later
    // ties keep the earlier one, which has fewer rounds.
    Fit best{1, usualWork, std::numeric_limits<int>::max()};
    // More rounds than usual only where a short circuit could not fill the time otherwise.
    const int maxRounds = std::max(kMaxRounds, seconds / (count * kMaxWork + restPerRound) + 1);
    for (int rounds = 1; rounds <= maxRounds; ++rounds) {
        // For 1030 seconds, four exercises, 20 seconds of rest each and a usual work time of 40:
        // four rounds leave 257.5 - 80 = 177.5 seconds, or 44 per exercise, for a total of 1024.
        // Five rounds give 32 and a total of 1040. Both are within the tolerance of 20, and 44
        // wins as it is nearer to 40.
        const double perExercise = (static_cast<double>(seconds) / rounds - restPerRound) / count;
        // With many rounds the rests alone can exceed a round's share and make the value negative;
        // the clamp lifts it to the shortest work time, and the error then shows how far the total
        // overshoots.
        const int work = std::clamp(static_cast<int>(std::lround(perExercise)), kMinWork, kMaxWork);
        const Fit fit{rounds, work, std::abs(rounds * (count * work + restPerRound) - seconds)};
        if (preferable(fit, best)) best = fit;
    }
    circuit.repetitions = best.rounds;
    for (auto& slot : circuit.entries) slot.duration = best.work;
}

std::string lower(std::string text) {
    // The unsigned char parameter matters: passing a negative char to tolower is undefined.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::optional<double> scoreAnswer(const Assessment& assessment, const std::string& value) {
    switch (assessment.scale) {
    case Scale::Fraction: return parseFraction(value);
    case Scale::Choice: {
        const auto& options = assessment.options;
        for (std::size_t i = 0; i < options.size(); ++i) {
            // The position in the list gives the score, so reordering options changes results: the
            // second of four scores 1/3 and the last scores 1. A lone option scores 1, which also
            // avoids dividing by zero.
            if (options[i].value == value)
                return options.size() == 1 ? 1.0 : static_cast<double>(i) / static_cast<double>(options.size() - 1);
        }
        return std::nullopt;
    }
    case Scale::None: break;
    }
    return std::nullopt;
}

// Reduces the answers to one score per assessment. Answers to unknown assessments or to ones
// without a scale are skipped.
std::map<int, double> latestResults(const Catalog& catalog, const std::vector<StoredValue>& values) {
    std::map<int, double> results;
    for (const auto& stored : values) { // oldest first: later answers replace earlier ones
        const auto* assessment = catalog.assessment(stored.assessmentId);
        if (!assessment || assessment->scale == Scale::None) continue;
        std::optional<double> score;
        if (stored.isBilateral) {
            for (const auto& side : {stored.leftValue, stored.rightValue}) {
                if (!side) continue;
                // The weaker side counts: 0.8 on the left and 0.5 on the right give 0.5. A side
                // that is missing or cannot be scored is left out, so the other one decides alone.
                if (const auto s = scoreAnswer(*assessment, *side)) score = score ? std::min(*score, *s) : *s;
            }
        } else if (stored.value) {
            score = scoreAnswer(*assessment, *stored.value);
        }
        // A later answer that cannot be scored leaves the earlier result in place.
        if (score) results[stored.assessmentId] = *score;
    }
    return results;
}

int movementHealthScore(const std::map<int, double>& results) {
    if (results.empty()) return 0;
    double sum = 0;
    for (const auto& [id, score] : results) sum += score;
    // Every assessment weighs the same. Results of 0.5 and 0.75 average to 62.5, which lround
    // takes away from zero to 63.
    return static_cast<int>(std::lround(100.0 * sum / static_cast<double>(results.size())));
}

std::vector<SegmentFlag> bodyFlags(const Catalog& catalog, const std::map<int, double>& results) {
    std::vector<SegmentFlag> flags;
    for (const auto& segment : catalog.bodySegments) {
        double sum = 0;
        int count = 0;
        for (const auto& [id, score] : results) {
            const auto* assessment = catalog.assessment(id);
            if (assessment && assessment->bodySegmentId == segment.id) {
                sum += score;
                ++count;
            }
        }
        // A segment without results gets no flag at all, which keeps "not assessed" apart from a
        // poor result and avoids dividing by zero.
        if (count == 0) continue;
        // Scores of 0.5 and 0.8 average to 0.65, so the segment is yellow although one of its
        // results is green.
        const double mean = sum / count;
        const char* status = mean >= kGreenFrom ? kGreen : mean >= kYellowFrom ? kYellow : kRed;
        flags.push_back({segment.id, status, segment.label, mean});
    }
    return flags;
}

std::vector<SegmentPrescription> prescriptions(const Catalog& catalog, const std::map<int, double>& results,
                                               bool excludeAllEquipment) {
    std::vector<SegmentPrescription> out;
    for (const auto& flag : bodyFlags(catalog, results)) {
        SegmentPrescription prescription{flag, {}};
        // Green segments want no exercises but still get an entry, so the output has one
        // prescription per flag, in the same order.
        const std::size_t wanted = flag.status == kRed ? 3 : flag.status == kYellow ? 2 : 0;

        std::vector<std::string> reasons;
        for (const auto& [id, score] : results) {
            const auto* assessment = catalog.assessment(id);
            // Only results below green are quoted: in a yellow segment with 0.5 and 0.8, just the
            // 0.5 appears, as 50/100.
            if (assessment && assessment->bodySegmentId == flag.bodySegmentId && score < kGreenFrom) {
                reasons.push_back(assessment->label + " result: " + std::to_string(std::lround(score * 100)) + "/100");
            }
        }

        // Exercises that name the segment, the ones that target it first.
        std::vector<const Exercise*> candidates;
        for (const auto& exercise : catalog.exercises) {
            if (!contains(exercise.bodySegments, flag.bodySegmentId)) continue;
            if (excludeAllEquipment && !exercise.equipment.empty()) continue;
            candidates.push_back(&exercise);
        }
        // An exercise's rank is the place of this segment in its own list, 0 being its main
        // target. The search always finds it because candidates were filtered on it, and the
        // stable sort keeps catalog order among equals.
        std::stable_sort(candidates.begin(), candidates.end(), [&](const Exercise* a, const Exercise* b) {
            const auto rank = [&](const Exercise* e) {
                return std::find(e->bodySegments.begin(), e->bodySegments.end(), flag.bodySegmentId) - e->bodySegments.begin();
            };
            return rank(a) < rank(b);
        });
        for (std::size_t i = 0; i < candidates.size() && i < wanted; ++i) {
            prescription.exercises.push_back({candidates[i], reasons});
        }
        out.push_back(std::move(prescription));
    }
    return out;
}

// 64-bit FNV-1a, which gives the same value on every platform and run, something std::hash does
// not promise. Bytes are read as unsigned so that non-ASCII text does not depend on the sign of
// char.
std::uint64_t stableHash(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::optional<GeneratedWorkout> generateWorkout(const Catalog& catalog, const WorkoutRequest& request) {
    // The only source of chance here. Shuffles advance it, so changing the order of the picks
    // below changes the workout that a given seed produces.
    Random random(request.seed);
    const int target = std::max(5, request.minutes) * 60;
    const bool anyArea = request.areaOfBody.empty() || request.areaOfBody == "Full Body";
    const auto suitsArea = [&](const Exercise* e) {
        return anyArea || contains(e->areas, request.areaOfBody) || contains(e->areas, std::string("Full Body"));
    };
    const auto hasRole = [](const Exercise* e, const char* role) { return contains(e->roles, std::string(role)); };
    const auto suitsModality = [&](const Exercise* e) {
        return !request.modality || contains(e->modalities, *request.modality);
    };

    // Shared by all three picks, so an exercise taken by one block is not offered to the blocks
    // picked after it.
    std::set<int> used;
    // Picks up to count exercises: each tier in turn, shuffled, skipping exercises already used.
    const auto pick = [&](std::size_t count, const std::vector<std::function<bool(const Exercise*)>>& tiers) {
        std::vector<const Exercise*> picked;
        // A later tier only fills places the earlier ones left open. Its candidates are gathered
        // after those picks were marked as used, so a looser test does not bring them back.
        for (const auto& tier : tiers) {
            std::vector<const Exercise*> candidates;
            for (const auto* e : request.pool)
                if (!used.count(e->id) && tier(e)) candidates.push_back(e);
            random.shuffle(candidates);
            for (const auto* e : candidates) {
                if (picked.size() == count) break;
                picked.push_back(e);
                used.insert(e->id);
            }
        }
        return picked;
    };
    // The kind of an exercise within this workout: the requested focus when the exercise serves it.
    const auto typeOf = [&](const Exercise* e) {
        if (request.modality && contains(e->modalities, *request.modality)) return *request.modality;
        return e->modalities.empty() ? std::string("Mobility") : e->modalities.front();
    };

    // The main circuit is chosen first so that it gets the exercises that fit best; warm-up and
    // cool-down prefer exercises for the same body area.
    const std::size_t circuitSize = request.minutes <= 10 ? 3 : request.minutes <= 20 ? 4 : 5;
    // The second tier relaxes only the role, accepting anything but cool-down exercises; focus and
    // area stay binding. If nothing in the pool meets them, there is no workout.
    const auto main = pick(circuitSize,
                           {[&](const Exercise* e) { return hasRole(e, "main") && suitsModality(e) && suitsArea(e); },
                            [&](const Exercise* e) { return suitsModality(e) && suitsArea(e) && !hasRole(e, "cool-down"); }});
    if (main.empty()) return std::nullopt;
    const auto warmUp = pick(request.minutes <= 5 ? 2 : 3, {[&](const Exercise* e) { return hasRole(e, "warm-up") && suitsArea(e); },
                                                            [&](const Exercise* e) { return hasRole(e, "warm-up"); }});
    const auto coolDown = pick(request.minutes <= 5 ? 1 : 2, {[&](const Exercise* e) { return hasRole(e, "cool-down") && suitsArea(e); },
                                                              [&](const Exercise* e) { return hasRole(e, "cool-down"); }});

    GeneratedWorkout workout;
    workout.name = request.name;
    workout.description = request.description;
    workout.modality = request.modality.value_or("Mixed");
    workout.areaOfBody = request.areaOfBody.empty() ? "Full Body" : request.areaOfBody;

    GeneratedBlock warm{"Warm-up", "Easy movements to raise your temperature and open up your joints.",
                        request.warmUpRepetitions, {}};
    for (const auto* e : warmUp) warm.entries.push_back({e, 30, 0, typeOf(e)});
    GeneratedBlock cool{"Cool-down", "Slow stretches to bring your heart rate down.", 1, {}};
    for (const auto* e : coolDown) cool.entries.push_back({e, 40, 0, typeOf(e)});

    const Timing timing = mainTiming(request.modality);
    const std::string circuitName = request.modality ? *request.modality + " Circuit" : std::string("Main Circuit");
    GeneratedBlock circuit{circuitName, "Work for the time shown, rest between exercises, then repeat the round.", 1, {}};
    // The work time is provisional, as fitCircuit overwrites it; the rest stays and is part of
    // what it calculates with.
    for (const auto* e : main) circuit.entries.push_back({e, timing.work, timing.rest, typeOf(e)});

    const auto blockSeconds = [](const GeneratedBlock& block) {
        int seconds = 0;
        for (const auto& slot : block.entries) seconds += slot.duration + slot.rest;
        // Rest after the last exercise counts too, as it does in fitCircuit. A warm-up with 0
        // repetitions takes no time, which leaves its share to the circuit.
        return seconds * block.repetitions;
    };
    fitCircuit(circuit, target - blockSeconds(warm) - blockSeconds(cool), timing.work);

    for (auto* block : {&warm, &circuit, &cool}) {
        if (block->entries.empty()) continue;
        // The length has to be added before the move below empties the block. It is the real
        // total, which can differ slightly from the target.
        workout.durationSeconds += blockSeconds(*block);
        workout.blocks.push_back(std::move(*block));
    }

    std::set<int> equipment;
    for (const auto& block : workout.blocks)
        for (const auto& slot : block.entries) equipment.insert(slot.exercise->equipment.begin(), slot.exercise->equipment.end());
    // Walking the catalog instead of the set puts the ids in catalog order and drops those it does
    // not list, so the label lookup below always finds its item.
    for (const auto& item : catalog.equipment)
        if (equipment.count(item.id)) workout.equipment.push_back(item.id);

    if (workout.description.empty()) {
        std::string text = "A " + std::to_string(request.minutes) + "-minute " + lower(workout.areaOfBody) + " " +
                           (request.modality ? lower(*request.modality) : std::string("mixed")) + " session";
        if (workout.equipment.empty()) {
            text += " that needs no equipment.";
        } else {
            text += " using ";
            for (std::size_t i = 0; i < workout.equipment.size(); ++i) {
                // Three items read as "a, b and c", two as "a and b".
                if (i > 0) text += i + 1 == workout.equipment.size() ? " and " : ", ";
                text += lower(catalog.equipmentById(workout.equipment[i])->label);
            }
            text += ".";
        }
        workout.description = text + " Warm up, work through the circuit, then cool down.";
    }
    return workout;
}

} // namespace kinora::backend
