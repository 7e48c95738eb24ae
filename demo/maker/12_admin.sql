-- Authority records of the demo sessions.
insert into sysuseinfo (menuid, userid, starttime) values ('Merovan - Sign On', 'ADMIN', dateadd(-3 day to dateadd(-120 minute to current_timestamp)));
insert into sysuseinfo (menuid, userid, starttime) values ('Talvex - Customer Profile', 'ADMIN', dateadd(-3 day to dateadd(-118 minute to current_timestamp)));
insert into sysuseinfo (menuid, userid, starttime) values ('Talvex - Capacity Planning (New)', 'ADMIN', dateadd(-3 day to dateadd(-100 minute to current_timestamp)));
insert into sysuseinfo (menuid, userid, starttime) values ('Merovan - Sign On', 'PLANNER', dateadd(-1 day to dateadd(-240 minute to current_timestamp)));
insert into sysuseinfo (menuid, userid, starttime) values ('Talvex - Order Summary', 'PLANNER', dateadd(-1 day to dateadd(-235 minute to current_timestamp)));
insert into sysuseinfo (menuid, userid, starttime) values ('Talvex - Analysis Report', 'PLANNER', dateadd(-1 day to dateadd(-220 minute to current_timestamp)));
