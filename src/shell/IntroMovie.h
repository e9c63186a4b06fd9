#pragma once
// The intro movie, played at start-up and from the main menu: "music/intro.wve" or, failing
// that, "music/intro.avi", centred in the client area, until it ends or the player presses a
// key or a mouse button or closes the window. Both block until the movie is over and leave the
// screen, the music and the sound as they were.

void PlayIntroMovie();
void PlayIntroAvi();
// The movie's per-frame callback: takes one waiting event; 1 when it ends the movie.
int IntroMessagePump();
