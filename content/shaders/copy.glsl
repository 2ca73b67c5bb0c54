// The picture as it is.
#include "screen"

#ifdef FRAGMENT
void main() { oColor = texture(uPicture, vUv); }
#endif
