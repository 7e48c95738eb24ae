-- Demo address book of the send-mail dialogs. The mail server row is left
-- out: without it the dialog sends through the default host of merovan.ini.
insert into tbl_daduz_user (userid, username, dept, mail) values ('ADMIN', 'Administrator', 'IT', 'admin@merovan.example');
insert into tbl_daduz_user (userid, username, dept, mail) values ('PLANNER', 'Planner', 'PPC', 'planner@merovan.example');
insert into tbl_daduz_user (userid, username, dept, mail) values ('CHEN', 'Chen Li', 'PPC', 'chen.li@merovan.example');
insert into tbl_daduz_user (userid, username, dept, mail) values ('LOGIS', 'Logistics', 'LOG', 'logistics@merovan.example');
insert into tbl_daduz_user (userid, username, dept, mail) values ('PMC', 'Production control', 'PMC', 'pmc@merovan.example');
insert into tbl_daduz_user (userid, username, dept, mail) values ('NOMAIL', 'No address', 'QA', '');
