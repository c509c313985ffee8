// The custom format: a template the user writes in a box that shows, as it is typed, what
// the colour the swatch shows would be copied as, or what is wrong with it.
#pragma once

struct Lentix;

// OK with a template that reads makes it the format; one that does not is refused in the
// error box, which names the wrong part, and the format stays as it was.
void AskCustomFormat(Lentix& app);
