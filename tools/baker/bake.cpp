/*
 * Turns the assets folder into the game's files, redoing only jobs whose inputs or baker have
 * changed. Planning makes a job for each atlas, sound and copied file; the ledger then drops the
 * fresh ones, and the rest run on the workers. Jobs keep their own results and errors while they
 * run, and only afterwards does a single loop move these into the ledger and the report.
 */
#include "baker/bake.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "baker/atlas.h"
#include "baker/ledger.h"
#include "baker/sound/sound.h"
#include "baker/workers.h"

namespace brevanta::baker {
namespace {

/// The unit that is redone when one of its inputs changes: an atlas, a sound or a copied file.
struct Job {
    /// The path of its main output.
    std::string name;
    std::vector<Path> inputs;
    // Called on a worker and free to throw; Run turns the exception into the error below.
    std::function<std::vector<Output>()> make;

    std::string stamp;
    std::vector<std::string> written;
    // Empty after a run that succeeded.
    std::string error;
};

Job FileJob(const Path& source, const std::string& path, std::string (*convert)(const Path&)) {
    // Captures copies, since the job outlives the loop variables it was made from.
    return {path, {source}, [=] { return std::vector<Output>{{path, convert(source)}}; }};
}

std::string Synthesise(const Path& source) {
    const std::vector<std::uint8_t> wav = RenderSound(source);
    return {wav.begin(), wav.end()};
}

std::vector<Job> PlanJobs(const BakeOptions& options, Workers& workers) {
    if (!std::filesystem::is_directory(options.assets)) throw SourceError(options.assets, "is not a folder");
    std::vector<Job> jobs;
    for (const AtlasSource& atlas : AtlasSource::FindAll(options.assets / "art")) {
        // The atlas is copied because the list it comes from is gone after the loop. The workers
        // are only referred to and must outlive the jobs.
        jobs.push_back({fmt::format("atlases/{}.json", atlas.name), atlas.Inputs(),
                        [atlas, &workers] { return BakeAtlas(atlas, workers); }});
    }
    for (const Path& source : ListFiles(options.assets / "audio")) {
        // Folder and extension are dropped, so two sounds in different subfolders can ask for the
        // same output. The second is refused rather than left to overwrite the first.
        const std::string path = fmt::format("audio/{}.wav", source.stem().string());
        if (const auto twin = std::ranges::find(jobs, path, &Job::name); twin != jobs.end()) {
            throw SourceError(source, fmt::format("has the same name as {}", twin->inputs.front().string()));
        }
        jobs.push_back(FileJob(source, path, Synthesise));
    }
    for (const char* folder : {"rigs", "shaders", "data"}) {
        for (const Path& source : ListFiles(options.assets / folder)) {
            jobs.push_back(
                FileJob(source, source.lexically_relative(options.assets).generic_string(), ReadFile));
        }
    }
    jobs.push_back(FileJob(options.font, "fonts/" + options.font.filename().string(), ReadFile));
    return jobs;
}

/// Leaves the jobs that have to be done, and clears away what no job makes any more.
void DropFreshJobs(std::vector<Job>& jobs, Ledger& ledger, const std::string& bakerStamp) {
    // Names are collected from all jobs, fresh ones included, before any is dropped; otherwise
    // KeepOnly would take the fresh ones for abandoned.
    std::vector<std::string> names;
    for (Job& job : jobs) {
        names.push_back(job.name);
        job.stamp = bakerStamp + StampOf(job.inputs);
    }
    ledger.KeepOnly(names);
    std::erase_if(jobs, [&](const Job& job) { return ledger.IsFresh(job.name, job.stamp); });
}

// Keeps a failure within its job, so the others still run. A job may fail after some of its files
// are written.
void Run(Job& job, const Path& outputFolder) {
    try {
        for (const auto& [path, bytes] : job.make()) {
            WriteFile(outputFolder / path, bytes);
            job.written.push_back(path);
        }
    } catch (const std::exception& error) {
        job.error = error.what();
    }
}

}  // namespace

// A SourceError while planning ends the run with that one message, before any job has started.
// Failures within jobs do not come this way.
BakeReport Bake(const BakeOptions& options) try {
    Workers workers;
    Ledger ledger(options.output);
    std::vector<Job> jobs = PlanJobs(options, workers);
    DropFreshJobs(jobs, ledger, options.bakerStamp);

    // Saved first, so that a run that is cut short leaves no half-made atlas that passes for fresh.
    for (const Job& job : jobs) ledger.MarkStale(job.name);
    ledger.Save();

    // An atlas job calls ForEach on these same workers from within this call, so nested use has to
    // work.
    workers.ForEach(jobs.size(), [&](std::size_t i) { Run(jobs[i], options.output); });

    BakeReport report;
    for (const Job& job : jobs) {
        if (job.error.empty()) {
            ledger.Record(job.name, job.stamp, job.written);
            report.baked.push_back(job.name);
        } else if (std::ranges::count(report.errors, job.error) == 0) {
            // Jobs that share a broken input can fail with the same words, which are reported
            // once.
            report.errors.push_back(job.error);
        }
    }
    // Failed jobs were marked stale and not recorded since, so the next run tries them again.
    ledger.Save();
    return report;
} catch (const SourceError& error) {
    return {.errors = {error.what()}};
}

}  // namespace brevanta::baker
