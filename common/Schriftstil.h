#pragma once
// The application's style, made to follow the program font where Qt's styles keep fixed sizes.

// Installs, once, a style over the platform's own in which the boxes of check boxes and the
// circles of radio buttons grow with the control's font (at a large font the standard ones are
// a speck beside their caption) and are framed in the text's colour, so that they show on a dark
// background.
void SchriftstilEinrichten();
