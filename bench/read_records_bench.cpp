// Reading a large backend answer into records, against parsing the same text into a JSON tree
// alone. The budget: reading into records takes at most 1.5 times the parse alone. After the
// usual table, the ratio of each pair is printed.
//
//     build/bench/bench/kinora_bench --benchmark_repetitions=5
//         --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/assessments/domain/assessment.h"
#include "features/workout/domain/workout.h"
#include "services/api_client.h"

namespace kinora {
namespace {

using Json = nlohmann::ordered_json;

Json stamp() {
    return "2024-03-01T10:00:00.000Z";
}

// Builds one assessment with four answer values. With withSub it nests one more assessment, built
// by a call that passes false, so the recursion ends after one level.
Json assessment(std::int64_t id, bool withSub) {
    Json values = Json::array();
    for (std::int64_t v = 1; v <= 4; ++v) {
        values.push_back(
            {{"id", id * 10 + v},
             {"description", "Reaches mid-shin, answer " + std::to_string(v)},
             {"assessment_id", id},
             {"value", std::to_string(v)},
             {"assessment_value_image",
              "https://media.example.com/images/answers/toe-touch-" + std::to_string(v) + ".jpg"},
             {"created_at", stamp()},
             {"updated_at", stamp()}});
    }
    // The flags and the order vary with the id, so the reader meets both cases: id 6 is bilateral,
    // has user data and gets order 1, while id 7 has neither and gets order 2.
    Json json{{"id", id},
              {"partner_id", 4},
              {"label", "Toe touch " + std::to_string(id)},
              {"assessment_thumbnail", "https://media.example.com/images/assessments/toe.jpg"},
              {"assessment_video", "https://media.example.com/videos/assessments/toe.mp4"},
              {"assessment_type", "Multiple Choice"},
              {"cues",
               {"Stand with your feet together", "Keep your knees straight",
                "Reach down slowly and hold"}},
              {"description", "Hamstring and lower back mobility"},
              {"created_at", stamp()},
              {"updated_at", stamp()},
              {"available_assessment_values", values},
              {"is_bilateral", id % 3 == 0},
              {"has_user_data", id % 2 == 0},
              {"assessment_question", "How far can you reach on the {side} side?"},
              {"answering_directions", "Pick the picture closest to your reach"},
              {"sub_assessment_order", id % 5},
              {"primary_assessment_id", nullptr},
              {"sub_assessments", Json::array()}};
    if (withSub) {
        // Multiplying by 1000 keeps nested ids clear of the top-level ones: the smallest is 10000,
        // while the list ends at 2000.
        json["sub_assessments"].push_back(assessment(id * 1000, false));
    }
    return json;
}

Json exercise(std::int64_t id) {
    Json cues = Json::array();
    for (std::int64_t c = 1; c <= 3; ++c) {
        cues.push_back({{"id", id * 10 + c},
                        {"exercise_id", id},
                        {"label", "Keep your core tight and breathe, tip " + std::to_string(c)},
                        {"created_at", stamp()},
                        {"updated_at", stamp()}});
    }
    // nlohmann::json turns a braced list into an object when each element is a pair starting with
    // a string, otherwise into an array. The extra braces around the equipment entry therefore
    // make an array holding one object. The id appears as text in exercise_id but as a number
    // inside exercise_data.
    return {{"reps", 10},
            {"rest", 15},
            {"sets", 1},
            {"duration", 40},
            {"is_amrap", false},
            {"is_timed", true},
            {"exercise_id", std::to_string(id)},
            {"exercise_type", "main"},
            {"exercise_data",
             {{"id", id},
              {"name", "Goblet squat " + std::to_string(id)},
              {"is_bilateral", false},
              {"tags", {"strength", "lower-body"}},
              {"recommended_duration", 40},
              {"exercise_video_url", "https://media.example.com/videos/exercises/squat.mp4"},
              {"exercise_image_url", "https://media.example.com/images/exercises/squat.jpg"},
              {"exercise_equipment", {{{"id", 3}, {"label", "Kettlebell"}}}},
              {"exercise_cues", cues},
              {"exercise_audio_cue_url", "https://media.example.com/audio/tips/squat.mp3"},
              {"exercise_audio_name_url", "https://media.example.com/audio/names/squat.mp3"}}},
            {"block_name", "Main"}};
}

// 2000 assessments, every tenth with a nested one, make 2200 assessments and 8800 answer values in
// the text.
std::string assessmentsAnswer() {
    Json list = Json::array();
    for (std::int64_t id = 1; id <= 2000; ++id) {
        list.push_back(assessment(id, id % 10 == 0));
    }
    // dump() without an indent writes no whitespace between tokens, so the parse time goes into
    // content.
    return Json{{"success", true}, {"result", list}}.dump();
}

std::string workoutAnswer() {
    Json blocks = Json::array();
    for (int b = 0; b < 5; ++b) {
        Json exercises = Json::array();
        for (int e = 0; e < 100; ++e) {
            // Ids run on across the blocks: the first exercise of block 0 gets 1, the last of
            // block 4 gets 4 * 100 + 99 + 1 = 500.
            exercises.push_back(exercise(b * 100 + e + 1));
        }
        blocks.push_back({{"exercises", exercises},
                          {"block_name", "Block " + std::to_string(b)},
                          {"number_of_repetitions", 3},
                          {"block_description", "A circuit"}});
    }
    const Json workout{{"id", 55},
                       {"workout_template_body",
                        {{"workout_name", "Long session"},
                         {"workout_blocks", blocks},
                         {"workout_duration", 3600},
                         {"workout_modality", "Strength"},
                         {"workout_description", "Everything"},
                         {"workout_area_of_body", "Full body"},
                         {"required_equipment_labels", {"Kettlebell"}}}},
                       {"partner_id", 4},
                       {"created_at", stamp()},
                       {"updated_at", stamp()}};
    return Json{{"success", true}, {"result", workout}}.dump();
}

// The baseline of each ratio. The tree is created and destroyed within each pass, so freeing it is
// part of the measured time, as it is in readRecords.
void parseTree(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        Json tree = Json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

// The steps of a repository call after the transfer: parse, check the envelope, read "result".
template <class T>
void readRecords(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        // The parse is timed here too, so the ratio compares the whole path with its first step:
        // 1.50 means that checking and converting cost half as much as parsing.
        const Json envelope = Json::parse(text);
        if (!detail::envelopeSucceeded(envelope)) {
            // Marks the run as failed, which makes RatioReporter ignore its times; the break keeps
            // the answer from being converted.
            state.SkipWithError("not a successful envelope");
            break;
        }
        T records = readResult<T>(detail::envelopeResult(envelope));
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

/// The console table, then "records / tree" per answer from the fastest run of each, in CPU time
/// (steadier than wall time on a busy machine) and in wall time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Notes the best times of each benchmark for Finalize, then hands the same runs to the console
    // reporter, which would otherwise print no table.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Single runs, or the medians when only aggregates are reported.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Other aggregates must stay out: a standard deviation is usually far smaller than any
            // run and would win the minimum. When single runs and their median both arrive, the
            // median can't be below the fastest run, so it changes nothing.
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) {
                continue;
            }
            // The registered name without repetition details, so all repetitions of a benchmark
            // share one entry.
            const std::string name = run.run_name.function_name;
            // try_emplace leaves an existing entry as it is, so the minimum carries over from one
            // report to the next.
            Times& best = fastest_.try_emplace(name).first->second;
            best.cpu = std::min(best.cpu, run.GetAdjustedCPUTime());
            best.wall = std::min(best.wall, run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The ratios are computed here because both halves of a pair must have run first.
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* answer : {"assessments_2000", "workout_500_exercises"}) {
            const auto tree = fastest_.find(std::string("ParseTree/") + answer);
            const auto records = fastest_.find(std::string("ReadRecords/") + answer);
            // A pair is left out when either half has no usable time, for example when a filter
            // selected only one of them or its run failed.
            if (tree != fastest_.end() && records != fastest_.end()) {
                // Both halves are registered in milliseconds, so the unit cancels out: 30 ms
                // against 20 ms prints 1.50. The budget is only shown beside the result; going
                // over it doesn't change the exit code.
                std::printf("%-24s records / tree = %.2f CPU, %.2f wall (budget 1.50)\n", answer,
                            records->second.cpu / tree->second.cpu,
                            records->second.wall / tree->second.wall);
            }
        }
    }

private:
    struct Times {
        // Starting from the largest double lets the first measured time replace it without a
        // special case.
        double cpu = std::numeric_limits<double>::max();
        double wall = std::numeric_limits<double>::max();
    };
    std::map<std::string, Times> fastest_;
};

}  // namespace
}  // namespace kinora

int main(int argc, char** argv) {
    using namespace kinora;
    // Both texts are built once, before any benchmark runs, so generating them is never timed.
    const std::string assessments = assessmentsAnswer();
    const std::string workout = workoutAnswer();

    // Finalize looks these names up as prefix plus answer name. Renaming a benchmark here without
    // changing the list there makes its ratio line vanish without an error.
    benchmark::RegisterBenchmark("ParseTree/assessments_2000", parseTree, assessments)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadRecords/assessments_2000",
                                 readRecords<std::vector<Assessment>>, assessments)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ParseTree/workout_500_exercises", parseTree, workout)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadRecords/workout_500_exercises", readRecords<Workout>, workout)
        ->Unit(benchmark::kMillisecond);

    // Initialize removes the flags it knows from argv; whatever is left is reported as
    // unrecognized and ends the program before anything is measured.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
