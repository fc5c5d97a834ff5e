/*
 * Plays whole games with a bot. PlayOne lets the board settle, picks a tap and sends it, until the
 * level is decided or the game is stuck; Play repeats this over consecutive seeds and sums the
 * results.
 */
#include "game/play/BotRunner.h"

#include "game/play/PlaySession.h"

void BotSummary::Add(const BotGame& game) {
    ++games;
    if (game.won) {
        ++wins;
        // Summed over wins only, so an average divides by wins, not games.
        movesLeftOnWins += game.movesLeft;
    }
    if (game.stuck) ++stuck;
    scores += game.score;
    frames += game.frames;
    taps += static_cast<uint64_t>(game.taps);
}

bool BotRunner::PlayOne(uint32_t seed, BotGame& game, std::string& error) const {
    std::unique_ptr<PlaySession> session = PlaySession::Start(level_, seed, error);
    if (!session) return false;
    BotPolicy policy(policy_, seed);
    PlayHost& host = session->host();
    int refusedInARow = 0;
    while (!host.IsLevelDecided()) {
        if (!session->StepUntilQuiet()) {
            game.stuck = true;
            break;
        }
        Grid* grid = host.get_Grid();
        const std::optional<BotTap> tap = grid ? policy.Choose(*grid) : std::nullopt;
        if (!tap) {
            game.stuck = true;
            break;
        }
        ++game.taps;
        // An accepted tap resets the count. Without the limit, a policy choosing the same refused
        // cell again would loop forever.
        refusedInARow = session->TapCell(tap->x, tap->y) ? 0 : refusedInARow + 1;
        if (refusedInARow >= kMaxRefusedInARow) {
            game.stuck = true;
            break;
        }
    }
    session->Finish();
    const SessionResult result = session->Result();
    game.won = result.state == PlayHost::State::Won;
    game.movesLeft = result.movesLeft;
    game.score = result.score;
    game.frames = result.frames;
    return true;
}

bool BotRunner::Play(int games, uint32_t seed, BotSummary& summary, std::string& error) const {
    for (int i = 0; i < games; ++i) {
        BotGame game;
        // Seed 10 with 3 games plays 10, 11 and 12. A failed start ends the run, but earlier games
        // stay in the summary.
        if (!PlayOne(seed + static_cast<uint32_t>(i), game, error)) return false;
        summary.Add(game);
    }
    return true;
}
