-- Mail: the air-freight users' addresses (address book and completion of the
-- send-mail dialog) and the SMTP host of the mail server.
create table tbl_daduz_user (
  userid varchar(20) not null,
  username varchar(60) default '',
  dept varchar(20) default '',
  mail varchar(100) default '',
  constraint pk_tbl_daduz_user primary key (userid)
);

create table tbl_daduz_mailserver (
  id integer not null,
  smtphost varchar(100),
  constraint pk_tbl_daduz_mailserver primary key (id)
);
