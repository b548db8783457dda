// The collection exchange window, called by host programs.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Shows the modal collection exchange window over the current folder and
// returns when it has been closed.
void Rendalox(void);

#ifdef __cplusplus
}
#endif
