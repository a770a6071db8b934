/*
 * Keeps one loaded save in static state and moves it between memory and its file. Load or
 * InitClear must run before objects can be fetched; after that, game code changes them in place
 * and marks the save. Save turns the whole graph into bytes on the calling thread, then hands them
 * to the writer thread or writes them directly, as the active wrapper chooses. Calls that read,
 * delete or directly replace a file first wait for queued writes, so they act on the newest state.
 */
#include "game/Modules/SaveModule/SaveController.h"

#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/Modules/SaveModule/BaseSaveWrapper.h"
#include "game/Modules/SaveModule/SaveFileWriter.h"
#include "game/Modules/Serializer/Serializer.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay {

using engine::Debug;

namespace {

const std::string kFileName(SaveController::SAVE_FILE_NAME);

// Only the initialiser's side effect matters: it registers Reset with the engine during static
// initialisation.
[[maybe_unused]] const bool resetHooked = [] {
    engine::Engine::onReset().Add([] { SaveController::Reset(); });
    return true;
}();

}  // namespace

SimpleEvent& SaveController::OnSaveLoaded() {
    // Built on the first call, so static initialisers in other source files can subscribe too.
    static SimpleEvent event;
    return event;
}

void SaveController::Initialise(bool useAutoSave, bool clearSave, float overrideTime) {
    const float t = overrideTime == -1.0f ? engine::Time::time() : overrideTime;
    if (clearSave) {
        InitClear(t);
    } else {
        Load(t);
    }
    if (useAutoSave) {
        // Stopping the earlier loop first keeps a second Initialise from leaving two autosave
        // loops running.
        Tween::StopCustomCoroutine(autoSave_);
        autoSave_ = Tween::InvokeCoroutine(AutoSave());
    }
}

void SaveController::Load(float time) {
    // A repeated call keeps the objects already handed out and does not raise the event again.
    if (isSaveLoaded_) return;
    globalSave_ = BaseSaveWrapper::ActiveWrapper().Load(kFileName);
    globalSave_->Init(time);
    Debug::Log("[Save Controller]: Save is loaded!");
    // Set before the event, because GetSaveObject returns null while this flag is false and
    // listeners may fetch objects at once.
    isSaveLoaded_ = true;
    OnSaveLoaded().Invoke();
}

void SaveController::InitClear(float time) {
    // Replaces any loaded save in memory only; the file stays as it is until the next write.
    // Objects fetched earlier no longer belong to the save and are not written.
    globalSave_ = std::make_unique<GlobalSave>();
    globalSave_->Init(time);
    Debug::Log("[Save Controller]: Created clear save!");
    isSaveLoaded_ = true;
}

void SaveController::MarkAsSaveIsRequired() {
    isSaveRequired_ = true;
    ++markCount_;
}

void SaveController::Save(bool forceSave) {
    if (!forceSave && !isSaveRequired_) return;
    if (!isSaveLoaded_ || !globalSave_) return;
    globalSave_->Flush();
    // Serialised here, on the main thread: the writer sees exactly this state.
    std::vector<std::uint8_t> bytes = globalSave_->Serialize();
    // Example: with 3 marks here and one more made during the write, the callback sees 4, so the
    // flag stays set and the next autosave writes the newer change.
    const std::uint64_t marksAtSave = markCount_;
    auto finished = [marksAtSave](bool ok, const std::string& error) {
        if (!ok) {
            Debug::LogError("[Save Controller]: Game could not be saved: " + error);
            return;
        }
        Debug::Log("[Save Controller]: Game is saved!");
        if (markCount_ == marksAtSave) isSaveRequired_ = false;
    };
    BaseSaveWrapper& wrapper = BaseSaveWrapper::ActiveWrapper();
    if (wrapper.UseThreads()) {
        SaveFileWriter::Enqueue(wrapper, kFileName, std::move(bytes), finished);
    } else {
        std::string error;
        const bool ok = wrapper.Write(bytes, kFileName, error);
        finished(ok, error);
    }
}

bool SaveController::SaveCustom(GlobalSave& save) {
    save.Flush();
    // A queued write of the same file must not land after this one.
    SaveFileWriter::WaitIdle();
    std::string error;
    if (!BaseSaveWrapper::ActiveWrapper().Save(save, kFileName, error)) {
        Debug::LogError("[Save Controller]: Game could not be saved: " + error);
        return false;
    }
    return true;
}

bool SaveController::PresetsSave(std::string_view fullFileName) {
    if (!globalSave_) return false;
    if (!Serializer::IsPlainFileName(fullFileName)) {
        Debug::LogError("[Save Controller]: Refused save file name '" + std::string(fullFileName) + "'");
        return false;
    }
    globalSave_->Flush();
    // The save mark is left alone, since the main file has not received this state.
    SaveFileWriter::WaitIdle();
    std::string error;
    if (!BaseSaveWrapper::ActiveWrapper().Save(*globalSave_, std::string(fullFileName), error)) {
        Debug::LogError("[Save Controller]: Game could not be saved: " + error);
        return false;
    }
    return true;
}

void SaveController::DeleteSaveFile() {
    // A write still queued would otherwise recreate the file after its deletion.
    SaveFileWriter::WaitIdle();
    BaseSaveWrapper::ActiveWrapper().Delete(kFileName);
}

std::unique_ptr<GlobalSave> SaveController::GetGlobalSave() {
    SaveFileWriter::WaitIdle();
    auto save = BaseSaveWrapper::ActiveWrapper().Load(kFileName);
    save->Init(engine::Time::time());
    return save;
}

void SaveController::Info() {
    if (!globalSave_) return;
    for (const auto& c : globalSave_->saveObjectsList) {
        Debug::Log("Save Object: " + c->json.value_or(std::string()));
        Debug::Log("Hash: " + std::to_string(c->hash));
    }
}

void SaveController::UpdateTime(float time) {
    if (globalSave_) globalSave_->UpdateTime(time);
}

int SaveController::LevelId() { return globalSave_ ? globalSave_->levelId : 0; }

void SaveController::SetLevelId(int id) {
    if (globalSave_) globalSave_->levelId = id;
}

float SaveController::GameTime() {
    if (!globalSave_) return 0.0f;
    // Adds the time since the last flush to the stored total: 100 stored, flushed at 20 and now at
    // 50 gives 130.
    return globalSave_->gameTime + globalSave_->Time - globalSave_->lastFlushTime;
}

engine::DateTime SaveController::LastExitTime() { return globalSave_ ? globalSave_->lastExitTime : engine::DateTime(); }

engine::Routine SaveController::AutoSave() {
    for (;;) {
        // Waits before the first save too; an unmarked save then costs nothing, as Save returns at
        // once.
        co_await engine::WaitForSeconds(SAVE_DELAY);
        Save(false);
    }
}

void SaveController::WaitForWrites() { SaveFileWriter::WaitIdle(); }

void SaveController::Reset() {
    // Must come before the main thread's reset: once the writer is idle, its results have been
    // posted and can be dropped there.
    SaveFileWriter::WaitIdle();
    // Results of writes from before the reset must not reach the fresh world.
    engine::MainThread::Reset();
    Tween::StopCustomCoroutine(autoSave_);
    autoSave_ = {};
    globalSave_.reset();
    isSaveLoaded_ = false;
    isSaveRequired_ = false;
    markCount_ = 0;
}

}  // namespace Vornay
