/*
 * Keeps the meshes placed in the world, steps the agents that walk on them and runs tile builds
 * spread over several frames. Frame begin spends each job's tile budget, hands finished tiles to
 * their mesh data and then completes the waiting operations. Post-update refreshes the obstacle
 * carves, rebuilds the tiles they touched and moves the agents, in that order. The stamp ties the
 * two halves together: it changes with the meshes and is handed to every agent at the start of its
 * step. Meshes, agents and obstacles are held as plain pointers, so each must be taken out of the
 * lists before it is destroyed.
 */
#include "engine/navigation/NavigationSystem.h"

#include <DetourObstacleAvoidance.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshTileBuilder.h"

namespace engine {

namespace {

// A few milliseconds of building per frame: a room of nine tiles is in place three frames on.
constexpr int kTilesPerFrame = 4;
// Also sizes the avoidance query in the constructor, so raising it there and in the neighbour
// search happens together.
constexpr int kMaxNeighbours = 6;
constexpr int kMaxAvoidanceSegments = 8;
constexpr int kCollisionIterations = 4;
// Share of an overlap removed per pass. For a lone pair 30% remains each time, so an overlap of
// 0.4 shrinks to 0.12, 0.036, 0.0108 and about 0.003 after four passes.
constexpr float kCollisionResolveFactor = 0.7f;
// Search range in multiples of the agent's own radius: a radius of 0.5 looks 6 units around.
constexpr float kNeighbourRangeRadii = 12.0f;

// Exists only for the side effect of its initialiser, which creates the system and registers it
// during static initialisation.
[[maybe_unused]] const bool kRegistered = [] {
    Engine::Get().RegisterSystem(&NavigationSystem::Get());
    return true;
}();

// Distance on the XZ plane; a difference in height does not count.
float Distance2D(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return Mathf::Sqrt(dx * dx + dz * dz);
}

}  // namespace

// One build in flight. Tiles lie row by row, so the tile at (x, z) has index z * tilesX + x, and
// the pending list holds such indices. The mesh data sees nothing of the work until FinishBuild
// assigns the whole set at once.
struct NavigationSystem::BuildJob {
    NavMeshData* data = nullptr;
    Prepared prepared;
    std::vector<NavMeshTile> tiles;
    std::vector<int> pending;   // tile indices still to build, in order
    // Mirrors the pending list, one flag per tile, so that no index is listed twice.
    std::vector<bool> queued;
    std::shared_ptr<AsyncOperation> op;
    // Operations of older builds on the same data that this job replaced; they complete along with
    // its own.
    std::vector<std::shared_ptr<AsyncOperation>> superseded;
    bool cancelled = false;
    // Tiles are built only on frames after this one, so an operation cannot complete in the frame
    // that asked for it.
    int startFrame = 0;

    // Does nothing for a tile that is already waiting. The flag is cleared when the tile is taken
    // off the list, so a tile that was built before can be queued again.
    void Queue(int index) {
        if (queued[static_cast<std::size_t>(index)]) return;
        queued[static_cast<std::size_t>(index)] = true;
        pending.push_back(index);
    }
};

NavigationSystem& NavigationSystem::Get() {
    // Never destroyed: assets freed at exit still tell it they are going.
    static auto* instance = new NavigationSystem();
    return *instance;
}

NavigationSystem::NavigationSystem() : avoidance_(dtAllocObstacleAvoidanceQuery(), dtFreeObstacleAvoidanceQuery) {
    // Room for the neighbouring agents plus eight obstacle circles, 14 in all. The 8 has to match
    // the obstacle limit in StepAgents.
    avoidance_->init(kMaxNeighbours + 8, kMaxAvoidanceSegments);
}

// ---------------------------------------------------------------------------------------------
// Meshes in the world

int NavigationSystem::AddData(NavMeshData* data, Object* owner) {
    // Null data gets id 0, which IsInstanceValid rejects.
    if (!data) return 0;
    Instance inst;
    inst.id = nextInstanceId_++;
    inst.data = data;
    inst.owner = owner;
    // Starting from the current version keeps NoteMeshChanges from counting the same addition a
    // second time.
    inst.seenVersion = data->version();
    instances_.push_back(inst);
    ++stamp_;
    return inst.id;
}

// Takes one placement out of the world; an unknown id is ignored. The same data may be placed more
// than once, so its agents are unbound only when the last placement goes.
void NavigationSystem::RemoveInstance(int instanceId) {
    auto it = std::find_if(instances_.begin(), instances_.end(), [&](const Instance& i) { return i.id == instanceId; });
    if (it == instances_.end()) return;
    // Copied first, because erasing the instance invalidates the iterator.
    NavMeshData* data = it->data;
    instances_.erase(it);
    ++stamp_;
    const bool stillPlaced =
        std::any_of(instances_.begin(), instances_.end(), [&](const Instance& i) { return i.data == data; });
    if (!stillPlaced) UnbindAgentsOn(data);
}

bool NavigationSystem::IsInstanceValid(int instanceId) const {
    return instanceId != 0 &&
           std::any_of(instances_.begin(), instances_.end(), [&](const Instance& i) { return i.id == instanceId; });
}

Object* NavigationSystem::InstanceOwner(int instanceId) const {
    for (const Instance& i : instances_) {
        if (i.id == instanceId) return i.owner.Get();
    }
    return nullptr;
}

// Drops every placement and job that points at the data. Its jobs end without assigning their
// tiles, and their operations are parked until the next frame begin so that whoever waits on them
// is still released.
void NavigationSystem::ForgetData(NavMeshData* data) {
    const auto before = instances_.size();
    std::erase_if(instances_, [&](const Instance& i) { return i.data == data; });
    if (instances_.size() != before) ++stamp_;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if ((*it)->data == data) {
            toComplete_.push_back((*it)->op);
            for (auto& op : (*it)->superseded) toComplete_.push_back(op);
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    UnbindAgentsOn(data);
}

// Lists each mesh once, in the order of its first placement, so that callers do not rebuild shared
// data twice.
std::vector<NavMeshData*> NavigationSystem::Meshes() const {
    std::vector<NavMeshData*> out;
    for (const Instance& i : instances_) {
        if (std::find(out.begin(), out.end(), i.data) == out.end()) out.push_back(i.data);
    }
    return out;
}

// Raises the stamp for each placement whose data has a new version. Data placed twice raises it by
// two, which does no harm as long as readers compare stamps only for a difference.
void NavigationSystem::NoteMeshChanges() {
    for (Instance& i : instances_) {
        if (i.data->version() != i.seenVersion) {
            i.seenVersion = i.data->version();
            ++stamp_;
        }
    }
}

void NavigationSystem::UnbindAgentsOn(const NavMeshData* data) {
    for (NavMeshAgent* a : agents_) {
        if (a->data_ == data) a->Unbind();
    }
}

NavMeshData* NavigationSystem::Project(const Vector3& point, const Vector3& halfExtents, int areaMask,
                                       Vector3& nearest, std::uint32_t& polyRef) const {
    // Tries each distinct mesh and keeps the closest hit. On a tie the mesh placed earlier wins,
    // and when nothing is found the output parameters stay untouched.
    NavMeshData* best = nullptr;
    float bestSqr = Mathf::Infinity;
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        NavMeshData* data = instances_[i].data;
        const auto seen = [&](const Instance& earlier) { return earlier.data == data; };
        // Data that already appeared at a lower index has been searched.
        if (std::any_of(instances_.begin(), instances_.begin() + static_cast<std::ptrdiff_t>(i), seen)) continue;
        Vector3 p;
        float sqr = 0.0f;
        if (const std::uint32_t ref = data->FindNearest(point, halfExtents, areaMask, p, sqr); ref && sqr < bestSqr) {
            best = data;
            bestSqr = sqr;
            nearest = p;
            polyRef = ref;
        }
    }
    return best;
}

// ---------------------------------------------------------------------------------------------
// Builds

void NavigationSystem::BuildNow(NavMeshData& data, Prepared prepared) {
    // Without this, a running job would later assign its older result over the one made here.
    CancelBuild(data);
    const std::vector<NavMeshCarve> carves = Carves();
    std::vector<NavMeshTile> tiles;
    for (int z = 0; z < prepared.grid.tilesZ; ++z) {
        for (int x = 0; x < prepared.grid.tilesX; ++x) {
            // Row by row, the same order as the tile indices of a job.
            tiles.push_back(
                NavMeshTileBuilder::Build(prepared.geometry, prepared.settings, prepared.grid, x, z, carves));
        }
    }
    // The geometry is moved away only now, after the last tile has read it.
    data.Assign(prepared.settings, std::move(prepared.geometry), prepared.grid, std::move(tiles));
}

// Queues every tile of the grid and returns at once; OnFrameBegin does the work. Running jobs on
// the same data are removed, and their operations pass to the new job.
std::shared_ptr<AsyncOperation> NavigationSystem::StartBuild(NavMeshData& data, Prepared prepared) {
    auto job = std::make_unique<BuildJob>();
    job->data = &data;
    job->op = std::make_shared<AsyncOperation>();
    job->startFrame = Time::frameCount();
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        // A cancelled job stays in the list, so its operation completes at the next frame begin
        // and does not wait for this build.
        if ((*it)->data == &data && !(*it)->cancelled) {
            job->superseded.push_back((*it)->op);
            // Passes on the whole chain: if B replaced A and C now replaces B, C carries the
            // operations of both.
            for (auto& op : (*it)->superseded) job->superseded.push_back(op);
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    const int count = prepared.grid.tileCount();
    job->tiles.resize(static_cast<std::size_t>(count));
    job->queued.assign(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        // The coordinates are stored up front because OnFrameBegin reads them from the tile. With
        // three tiles per row, index 5 becomes x 2, z 1.
        job->tiles[static_cast<std::size_t>(i)].x = i % prepared.grid.tilesX;
        job->tiles[static_cast<std::size_t>(i)].z = i / prepared.grid.tilesX;
        job->Queue(i);
    }
    // Must follow the loop above, which still reads the grid from the parameter.
    job->prepared = std::move(prepared);
    std::shared_ptr<AsyncOperation> op = job->op;
    jobs_.push_back(std::move(job));
    return op;
}

// Only marks the jobs. OnFrameBegin later removes them without assigning and completes their
// operations.
void NavigationSystem::CancelBuild(NavMeshData& data) {
    for (auto& job : jobs_) {
        if (job->data == &data) job->cancelled = true;
    }
}

// Moves the geometry and tiles out of the job, so the job must be erased straight after.
void NavigationSystem::FinishBuild(BuildJob& job) {
    job.data->Assign(job.prepared.settings, std::move(job.prepared.geometry), job.prepared.grid,
                     std::move(job.tiles));
}

void NavigationSystem::OnFrameBegin() {
    // Taken into a local list, so anything parked by the completion handlers below waits for the
    // next frame.
    std::vector<std::shared_ptr<AsyncOperation>> done = std::move(toComplete_);
    toComplete_.clear();
    std::vector<NavMeshCarve> carves;
    bool haveCarves = false;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        BuildJob& job = **it;
        bool finished = job.cancelled;
        if (!finished && job.startFrame < Time::frameCount()) {
            // The carves are gathered at most once per frame and shared by all jobs, and not at
            // all when no job has work to do.
            if (!haveCarves) {
                carves = Carves();
                haveCarves = true;
            }
            // The budget applies to each job, so two running builds may make eight tiles in one
            // frame.
            for (int budget = kTilesPerFrame; budget > 0 && !job.pending.empty(); --budget) {
                const int index = job.pending.front();
                job.pending.erase(job.pending.begin());
                // Cleared as the index leaves the list, so a later carve change can queue this
                // tile once more.
                job.queued[static_cast<std::size_t>(index)] = false;
                NavMeshTile& tile = job.tiles[static_cast<std::size_t>(index)];
                tile = NavMeshTileBuilder::Build(job.prepared.geometry, job.prepared.settings, job.prepared.grid,
                                                 tile.x, tile.z, carves);
            }
            // A grid without tiles gets here at once and assigns an empty set.
            if (job.pending.empty()) {
                FinishBuild(job);
                finished = true;
            }
        }
        if (finished) {
            done.push_back(job.op);
            for (auto& op : job.superseded) done.push_back(op);
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    // Comes before the completions, so a handler that reads the stamp already sees the new meshes.
    NoteMeshChanges();
    // Completion handlers may start new builds; they run once the job list is settled.
    for (auto& op : done) {
        if (op) op->Complete();
    }
}

// ---------------------------------------------------------------------------------------------
// Carving

std::vector<NavMeshCarve> NavigationSystem::Carves() const {
    std::vector<NavMeshCarve> out;
    for (const NavMeshObstacle* o : obstacles_) {
        if (o->carved_) out.push_back(*o->carved_);
    }
    return out;
}

// Only records the area. All changes up to the next ApplyCarveChanges are handled in one pass.
void NavigationSystem::CarveChanged(const Rect& area) { dirty_.push_back(area); }

void NavigationSystem::ApplyCarveChanges() {
    if (dirty_.empty()) return;
    // The dirty areas say only where to rebuild. What is cut out comes from the carves as they
    // stand now, so a removed carve is handled just like a new one.
    const std::vector<NavMeshCarve> carves = Carves();
    for (NavMeshData* data : Meshes()) data->RebuildTiles(dirty_, carves);
    // Tiles a running build already made may predate the change.
    for (auto& job : jobs_) {
        const NavMeshGrid& grid = job->prepared.grid;
        // Widens the search for touched tiles beyond the rectangle: an agent radius of 0.5 with
        // voxels of 0.1 gives 0.9.
        const float margin = job->prepared.settings.agentRadius + job->prepared.settings.voxelSize * 4.0f;
        for (const Rect& r : dirty_) {
            int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
            if (!grid.TilesTouching(r.xMin(), r.yMin(), r.xMax(), r.yMax(), margin, x0, z0, x1, z1)) continue;
            for (int z = z0; z <= z1; ++z) {
                // Tiles still pending are left in place, while those already built join the end of
                // the list and delay the finish of the job.
                for (int x = x0; x <= x1; ++x) job->Queue(z * grid.tilesX + x);
            }
        }
    }
    dirty_.clear();
}

// ---------------------------------------------------------------------------------------------
// Agents and obstacles

void NavigationSystem::AddAgent(NavMeshAgent* agent) {
    // Adding an agent twice has no effect, so it is never stepped twice in a frame.
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavigationSystem::RemoveAgent(NavMeshAgent* agent) { std::erase(agents_, agent); }

void NavigationSystem::AddObstacle(NavMeshObstacle* obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), obstacle) == obstacles_.end()) obstacles_.push_back(obstacle);
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle* obstacle) { std::erase(obstacles_, obstacle); }

void NavigationSystem::OnPostUpdate() {
    const float dt = Time::deltaTime();
    // A moved obstacle cuts the mesh before agents plan over it.
    for (NavMeshObstacle* o : std::vector<NavMeshObstacle*>(obstacles_)) o->UpdateCarving(dt);
    ApplyCarveChanges();
    // Has to come between the rebuild and the agents, which receive the stamp in BeginStep.
    NoteMeshChanges();
    StepAgents(dt);
}

// Moves the agents in phases: all begin, all active ones steer, overlaps between the proposed
// positions are resolved, and all active ones end the step. Finishing each phase for everyone
// first means agents react to the same state of the crowd.
void NavigationSystem::StepAgents(float dt) {
    for (NavMeshAgent* a : agents_) a->BeginStep(stamp_);

    std::vector<NavMeshAgent*> active;
    for (NavMeshAgent* a : agents_) {
        if (a->active()) active.push_back(a);
    }
    if (active.empty()) return;

    std::vector<Vector3> obstacleCentres;
    std::vector<float> obstacleRadii;
    for (const NavMeshObstacle* o : obstacles_) {
        Vector3 c;
        float r = 0.0f;
        if (o->AvoidanceCircle(c, r)) {
            obstacleCentres.push_back(c);
            obstacleRadii.push_back(r);
        }
    }

    struct Near {
        float distance;
        const NavMeshAgent* agent;
    };
    // The pair loops below read copies laid out side by side, not the agents spread over the heap.
    const std::size_t count = active.size();
    // These arrays run parallel to the active list: entry i of each belongs to active agent i.
    std::vector<Vector3> places(count);
    std::vector<float> radii(count);
    std::vector<const NavMeshData*> meshes(count);
    for (std::size_t i = 0; i < count; ++i) {
        places[i] = active[i]->position_;
        radii[i] = active[i]->radius_;
        meshes[i] = active[i]->data_;
    }
    std::vector<Near> candidates;
    std::vector<const NavMeshAgent*> neighbours;
    std::vector<Vector3> nearCentres;
    std::vector<float> nearRadii;
    for (std::size_t ai = 0; ai < count; ++ai) {
        NavMeshAgent* a = active[ai];
        const float range = a->radius_ * kNeighbourRangeRadii;
        candidates.clear();
        for (std::size_t bi = 0; bi < count; ++bi) {
            // Agents bound to different mesh data ignore each other, here and in the collision
            // passes.
            if (bi == ai || meshes[bi] != meshes[ai]) continue;
            const float d = Distance2D(places[ai], places[bi]);
            // The other agent's radius is added so that a wide one counts as soon as its rim is in
            // range: with a range of 6 and a radius of 2 it counts below 8.
            if (d < range + radii[bi]) candidates.push_back({d, active[bi]});
        }
        // Only the nearest few need to be in order, so the rest of the candidates are left
        // unsorted.
        const auto keep = std::min<std::size_t>(candidates.size(), kMaxNeighbours);
        std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(keep), candidates.end(),
                          [](const Near& x, const Near& y) { return x.distance < y.distance; });
        neighbours.clear();
        for (std::size_t i = 0; i < keep; ++i) neighbours.push_back(candidates[i].agent);
        nearCentres.clear();
        nearRadii.clear();
        // Takes the first eight circles in range in list order, not the nearest eight.
        for (std::size_t i = 0; i < obstacleCentres.size() && nearCentres.size() < 8; ++i) {
            if (Distance2D(a->position_, obstacleCentres[i]) < range + obstacleRadii[i]) {
                nearCentres.push_back(obstacleCentres[i]);
                nearRadii.push_back(obstacleRadii[i]);
            }
        }
        a->Steer(*avoidance_, neighbours.data(), static_cast<int>(neighbours.size()), nearCentres.data(),
                 nearRadii.data(), static_cast<int>(nearCentres.size()), dt);
    }

    // With a zero delta the separation is skipped, but EndStep still runs.
    if (dt > 0.0f) {
        // Overlapping agents push each other apart; obstacles do not give way.
        std::vector<Vector3> push(count);
        // Reuses the position array, whose old contents are no longer needed once steering is
        // done.
        std::vector<Vector3>& proposed = places;
        for (std::size_t i = 0; i < count; ++i) proposed[i] = active[i]->proposed_;
        for (int iteration = 0; iteration < kCollisionIterations; ++iteration) {
            // All pushes are worked out from the same positions before any is applied, so the
            // result does not depend on the order of the agents.
            for (std::size_t i = 0; i < count; ++i) {
                Vector3 sum = Vector3::zero;
                int touching = 0;
                for (std::size_t j = 0; j < count; ++j) {
                    if (i == j || meshes[j] != meshes[i]) continue;
                    Vector3 diff = proposed[i] - proposed[j];
                    diff.y = 0.0f;
                    const float reach = radii[i] + radii[j];
                    const float sqr = diff.sqrMagnitude();
                    if (sqr > reach * reach) continue;
                    const float dist = Mathf::Sqrt(sqr);
                    float amount;
                    // Dividing by a distance this small would blow up, and it gives no usable
                    // direction.
                    if (dist < 1e-4f) {
                        // On top of each other: part along opposite sides.
                        const float side = i < j ? 1.0f : -1.0f;
                        diff = Vector3{side, 0.0f, 0.0f};
                        amount = 0.01f;
                    } else {
                        // Each agent of a pair takes half of the push. With radii of 0.5 and a
                        // distance of 0.6 the factor is 0.4 * 0.5 * 0.7 / 0.6, about 0.233, which
                        // moves each agent 0.14 and leaves them 0.88 apart.
                        amount = (reach - dist) * 0.5f * kCollisionResolveFactor / dist;
                    }
                    sum += diff * amount;
                    ++touching;
                }
                // The average keeps an agent squeezed by several others from being thrown far in
                // one pass.
                push[i] = touching > 0 ? sum / static_cast<float>(touching) : Vector3::zero;
            }
            for (std::size_t i = 0; i < count; ++i) {
                NavMeshAgent* a = active[i];
                a->proposed_ += push[i];
                // Runs after the agent push in every pass, so a crowd cannot leave an agent
                // pressed into an obstacle. Circles are handled in turn, each starting from the
                // position the previous one left.
                for (std::size_t k = 0; k < obstacleCentres.size(); ++k) {
                    Vector3 diff = a->proposed_ - obstacleCentres[k];
                    diff.y = 0.0f;
                    const float reach = a->radius_ + obstacleRadii[k];
                    const float dist = diff.magnitude();
                    if (dist >= reach || dist < 1e-4f) continue;
                    // Moves the agent all the way to the rim: with a reach of 1.5 and a distance
                    // of 1.0, half of the offset is added.
                    a->proposed_ += diff * ((reach - dist) / dist);
                }
                // The next pass measures from the corrected position.
                proposed[i] = a->proposed_;
            }
        }
    }

    for (NavMeshAgent* a : active) a->EndStep(dt);
}

// Empties the world. The id counter keeps running, so an id from before the reset cannot match a
// later instance.
void NavigationSystem::OnReset() {
    instances_.clear();
    jobs_.clear();
    toComplete_.clear();
    agents_.clear();
    obstacles_.clear();
    dirty_.clear();
    stamp_ = 0;
}

}  // namespace engine
