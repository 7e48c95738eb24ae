#pragma once
// The application server's late-bound method of the line calendars:
// setstandardcalendar(from, to) runs the server procedure of that name.
void registerLineCalendarServer();
